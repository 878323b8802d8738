/*
 * Advance moves one static clock by a frame, and the frame getters return what it stored, so they
 * agree until the next call. Wall time is worked out on every call instead, from a virtual start
 * plus real time or from the system, with the skipped span added either way.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

Clock& Clock::Current() {
    static Clock clock;
    return clock;
}

void Clock::Advance(TimeSpan elapsed) {
    // After a stall, or a stay in the background, animations go on where they were.
    constexpr TimeSpan LongestFrame{TimeSpan::TicksPerSecond / 3};
    // Only game time and the two deltas are capped; Real takes the full span. A two-second stall
    // at scale 1 moves Game by a third of a second.
    const TimeSpan frame = std::min(elapsed, LongestFrame);
    ++Frame;
    Real += elapsed;
    Game += {std::llround(static_cast<double>(frame.Ticks) * Scale)};
    UnscaledDelta = static_cast<float>(frame.TotalSeconds());
    Delta = UnscaledDelta * Scale;
}

float Time::Delta() {
    return Clock::Current().Delta;
}

float Time::UnscaledDelta() {
    return Clock::Current().UnscaledDelta;
}

float Time::SinceStart() {
    return static_cast<float>(Clock::Current().Game.TotalSeconds());
}

TimeSpan Time::RealSinceStart() {
    return Clock::Current().Real;
}

std::int64_t Time::FrameCount() {
    return Clock::Current().Frame;
}

float Time::Scale() {
    return Clock::Current().Scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which halts game time while frames and real time go on.
    Clock::Current().Scale = std::max(scale, 0.0f);
}

DateTime Time::UtcNow() {
    const Clock& clock = Clock::Current();
    if (clock.VirtualStart) {
        return *clock.VirtualStart + clock.Real + clock.Skipped;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()} + clock.Skipped;
}

DateTime Time::LocalNow() {
    const DateTime utc = UtcNow();
    if (Clock::Current().VirtualStart) {
        return utc;
    }
    // The offset is looked up for the shifted time, so a skip across a daylight-saving change gets
    // the offset valid then.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

void Time::SkipWallClock(TimeSpan span) {
    Clock::Current().Skipped += span;
}

} // namespace Engine
