#pragma once

#include "engine/core/DateTime.h"

/// Every clock of the game. Nothing else asks the system for the time, so that tests can step and skip it.
namespace Engine::Time {

/// Seconds of game time since the last frame. Game time is real time multiplied by the time scale.
float Delta();
/// Seconds since the last frame, whatever the time scale.
float UnscaledDelta();
/// Seconds of game time between two fixed steps.
constexpr float FixedDelta = 0.02f;

/// Seconds of game time from launch to this frame.
float SinceStart();
/// Real time from launch to this frame.
TimeSpan RealSinceStart();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The wall clock.
DateTime LocalNow();
DateTime UtcNow();

/// Moves the wall clock forward or back, as a player who waits, or sets the phone's clock, would.
void SkipWallClock(TimeSpan span);

} // namespace Engine::Time
