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

    using Clock = std::chrono::steady_clock;
    /// When the next frame would be due at that rate.
    Clock::time_point Due(int framesPerSecond) const;

private:
    Clock::time_point m_Last = Clock::now();
    Clock::time_point m_Due;
};

/// With no input, no pointer held and nothing moving on purpose for this long, the game is at rest.
inline const TimeSpan RestAfter = TimeSpan::FromSeconds(3);
/// At most so many frames a second at rest. Ambient motion, as bobbing, drifting sparks and mist, is slow: it moves a
/// pixel or two a frame at this rate, which still reads as smooth.
constexpr int RestingFrameRate = 15;
/// Whether the game is at rest now.
bool AtRest();
/// The frames a second to run now: the settings' cap, and at rest no more than the resting rate.
int FrameRateNow(const Runtime& runtime);
/// Keeps the game from resting, as a touch would. Motion that the player follows calls it in each of its frames: a
/// tween that ends, a clip that plays once, a walking agent, a camera that catches up, a battle that plays itself.
/// Ambient motion, which goes on for ever, must not, or the game never rests.
void PostponeRest();
/// Real time since the rest was last postponed.
TimeSpan Unhurried();

/// Plays the game in the window on the real clock, until it quits, the window is closed or a signal asks for the end.
/// While the window is minimised the game is paused. The runtime must have a `Renderer`.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace Engine
