#pragma once

#include "engine/core/DateTime.h"

#include <chrono>

namespace Engine {

class Runtime;
class Window;

/// Spaces frames evenly on the real clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due, which the first is at once, and gives the time since the last.
    TimeSpan Wait(int framesPerSecond);
    /// The same without sleeping.
    TimeSpan Hurry();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due;
};

/// With no input for this long, the game is at rest.
inline const TimeSpan RestAfter = TimeSpan::FromSeconds(3);
/// At most so many frames a second at rest. Ambient motion, as bobbing, drifting sparks and mist, is slow: it moves a
/// pixel or two a frame at this rate, which still reads as smooth.
constexpr int RestingFrameRate = 15;
/// The frames a second to run now: the settings' cap, and at rest no more than the resting rate.
int FrameRateNow(const Runtime& runtime);

/// Plays the game in the window on the real clock, until it quits, the window is closed or a signal asks for the end.
/// While the window is minimised the game is paused. The runtime must have a `Renderer`.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace Engine
