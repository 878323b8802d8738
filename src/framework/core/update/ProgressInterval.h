#pragma once

#include <algorithm>
#include <functional>

namespace Zelkra {

/// A progress from 0 to 1 that is run several times, with pauses. Times are in seconds; a count of -1 has no end.
class ProgressInTimeInterval {
public:
    /// `delayTime` follows every run, also the last.
    void SetSettings(int times, float firstTimeDelay, float delayTime);
    /// Is called when a run begins that follows another.
    void SetRepeatCallback(std::function<void()> callback) { m_CallBackCurrentTimeCompleted = std::move(callback); }
    void Reset(bool resetFirstDelay);

    /// Once a frame. `speed` is the progress of this call, not of a second. Returns `GetT`.
    float Update(float speed, float deltaTime);

    float GetT() const { return std::min(m_IntervalPortion, 1.0f); }
    void SetT(float t);
    /// Counts that share of the first delay as passed.
    void SetFirstTimeProgress(float share);
    bool IsProgressing() const { return m_IntervalPortion != 0 && m_IntervalPortion < 1; }
    bool IsCompleted() const { return m_ProgressCompleted; }

private:
    void EndRun();

    int m_Times = -1;
    float m_DelayTime = 0;
    float m_FirstTimeDelay = 0;
    std::function<void()> m_CallBackCurrentTimeCompleted;

    float m_IntervalPortion = 0; ///< Goes on past 1 during a pause.
    bool m_ProgressCompleted = false;
    int m_TimesLeft = -1;
    float m_DelayLeft = 0;
    float m_FirstDelayLeft = 0;
};

/// The same, with all its runs repeated as a sequence.
class ProgressIntervalWithSequence {
public:
    /// `repeatAnimationSequence` counts the sequences after the first.
    void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                     float delayOnAnimationSequence);
    void Reset(bool resetFirstDelay);

    float Update(float speed, float deltaTime);

    float GetT() const { return m_TimeProgress.GetT(); }
    void SetT(float t) { m_TimeProgress.SetT(t); }
    void SetFirstTimeDelay(float share) { m_TimeProgress.SetFirstTimeProgress(share); }
    bool IsProgressing() const { return m_TimeProgress.IsProgressing(); }
    bool IsCompleted() const { return m_TimeProgress.IsCompleted() && !HasRepeatsLeft(); }
    bool WaitingForSequenceDalay() const { return m_DelayLeft > 0; }

private:
    bool HasRepeatsLeft() const { return m_RepeatsLeft > 0 || m_RepeatAnimationSequence == -1; }

    int m_RepeatAnimationSequence = 0;
    float m_DelayOnAnimationSequence = 0;
    int m_RepeatsLeft = 0;
    float m_DelayLeft = 0;
    ProgressInTimeInterval m_TimeProgress;
};

} // namespace Zelkra
