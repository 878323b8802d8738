#pragma once

#include "engine/Engine.h"

// The counters behind a `TimeControler`. A pass takes the progress from 0 to 1, and a run is all passes. Times are
// seconds.

namespace Zelkra {

/// Counts the passes of one run.
class BasicT {
public:
    enum class ActionTypes { FirstTimeDelayStart, ProgressStart, ProcessEnd, ProgressCompleted };

    Engine::Event<ActionTypes> Action;

    /// Negative `loops` have no end. `randomDelay` starts the first pass at a random progress.
    void SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);
    /// `increment` is the progress of this frame. Returns `GetT`.
    float Update(float increment, float deltaTime);

    float GetT() const { return std::min(m_T, 1.0f); }
    bool IsCompleted() const { return m_ProgressCompleted; }
    bool IsProgressing() const { return m_DispatchLoopStart && m_T != m_DefaultT; }

private:
    void WaitAfterPass(float deltaTime);
    void RewindPass();

    int m_Loops = -1;
    float m_DelayTime = 0;
    float m_FirstTimeDelay = 0;

    float m_T = 0;        ///< Goes on past 1 during the wait after a pass.
    float m_DefaultT = 0; ///< Where this pass began.
    int m_LoopsLeft = -1;
    float m_DelayLeft = 0;
    float m_FirstDelayLeft = 0;
    bool m_ProgressCompleted = false;
    bool m_DispatchLoopStart = false;
    bool m_DispatchLoopCompleted = false;
};

/// Repeats a whole run.
class SequenceT {
public:
    /// `repeatAnimationSequence` counts the runs after the first; -1 has no end.
    void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                     float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);
    float Update(float increment, float deltaTime);

    float GetT() const { return m_BasicT.GetT(); }
    bool IsCompleted() const { return m_BasicT.IsCompleted() && !HasRunsLeft(); }
    bool IsProgressing() const { return m_BasicT.IsProgressing(); }
    bool WaitingForSequenceDalay() const { return HasRunsLeft() && m_DelayLeft > 0; }
    BasicT& GetBasicT() { return m_BasicT; }

private:
    bool HasRunsLeft() const { return m_RunsLeft > 0 || m_RepeatAnimationSequence == -1; }

    int m_RepeatAnimationSequence = 0;
    float m_DelayOnAnimationSequence = 0;
    int m_RunsLeft = 0;
    float m_DelayLeft = 0;
    BasicT m_BasicT;
};

} // namespace Zelkra
