/*
 * Counts down to a fixed moment in UTC instead of summing frame times, so slow or skipped frames
 * do not stretch the countdown. The length is collected first, TimerStart turns it into the
 * finishing moment, and EveryFrame shows the rest until that has passed.
 */
#include "framework/components/labels/CountdownTimerScript.h"

#include "engine/canvas/Text.h"
#include "framework/core/time/DateTimeHelper.h"

using namespace Engine;

namespace Zelkra {

void CountdownTimerScript::Describe(Class<CountdownTimerScript>& type) {
    type.Required("Label", &CountdownTimerScript::m_Label);
}
ENGINE_CLASS(CountdownTimerScript, Component);

CountdownTimerScript& CountdownTimerScript::AddSeconds(int seconds) {
    m_Time += TimeSpan::FromSeconds(seconds);
    return *this;
}

CountdownTimerScript& CountdownTimerScript::AddMinutes(int minutes) {
    m_Time += TimeSpan::FromMinutes(minutes);
    return *this;
}

CountdownTimerScript& CountdownTimerScript::AddCallback(std::function<void()> callback) {
    m_FinishedCallaback = std::move(callback);
    return *this;
}

void CountdownTimerScript::TimerStart() {
    // The length is kept, so starting again without TimerStop counts the same time once more.
    m_FinishDateTime = Time::UtcNow() + m_Time;
    m_State = State::Running;
}

void CountdownTimerScript::TimerStop() {
    m_Time = {};
    m_State = State::Stopped;
}

void CountdownTimerScript::Pause() {
    if (m_State == State::Running) {
        // What is left becomes the length that Resume starts with, so time added during the pause
        // lengthens the rest.
        m_Time = m_FinishDateTime - Time::UtcNow();
        m_State = State::Paused;
    }
}

void CountdownTimerScript::Resume() {
    if (m_State == State::Paused) {
        TimerStart();
    }
}

void CountdownTimerScript::EveryFrame() {
    if (m_State != State::Running) {
        return;
    }
    const TimeSpan left = m_FinishDateTime - Time::UtcNow();
    // Seconds are rounded down: 59.9 left shows as 59, and the last second shows as 0.
    if (left >= TimeSpan{}) {
        m_Label->SetText(
            DateTimeHelper::FormatTimeIntervalCountdown(static_cast<float>(std::floor(left.TotalSeconds()))));
        return;
    }
    // The state changes before the call so that the callback may start the timer again. It runs
    // from a copy because it may also replace itself through AddCallback.
    m_State = State::Stopped;
    if (const auto callback = m_FinishedCallaback) {
        callback();
    }
}

} // namespace Zelkra
