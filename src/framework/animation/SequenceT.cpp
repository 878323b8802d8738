/*
 * Counts frame time into progress on two levels: BasicT runs the first delay, the passes and the
 * waits between them, and SequenceT starts the whole run again after a delay of its own. SequenceT
 * passes time to BasicT until that completes, and only then counts down its own delay. Handlers of
 * Action are called in the middle of an update and may reset the counters.
 */
#include "framework/animation/SequenceT.h"

using namespace Engine;

namespace Zelkra {

void BasicT::SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay,
                         bool randomDelay) {
    m_Loops = loops;
    m_FirstTimeDelay = firstTimeDelay;
    m_DelayTime = delayTime;
    Reset(true);
    if (randomFirstTimeDelay) {
        // Has to follow Reset, which restores the full delay. A delay of 4 with a draw of 0.25
        // leaves 3.
        m_FirstDelayLeft *= 1 - Random::Cosmetic().Range(0.0f, 1.0f);
    }
    if (randomDelay) {
        // Both are set alike because Update knows the start of a pass by their being equal.
        // RewindPass returns them to 0, so only the first pass is offset.
        m_T = m_DefaultT = Random::Cosmetic().Range(0.0f, 1.0f);
    }
}

void BasicT::Reset(bool resetFirstDelay) {
    RewindPass();
    m_LoopsLeft = m_Loops;
    m_FirstDelayLeft = resetFirstDelay ? m_FirstTimeDelay : m_FirstDelayLeft;
    m_ProgressCompleted = m_DispatchLoopStart = false;
}

void BasicT::RewindPass() {
    m_T = m_DefaultT = 0;
    m_DelayLeft = m_DelayTime;
    m_DispatchLoopCompleted = false;
}

float BasicT::Update(float increment, float deltaTime) {
    m_ProgressCompleted |= m_Loops == 0;
    if (m_ProgressCompleted) {
        return GetT();
    }
    if (m_FirstTimeDelay != 0 && m_FirstDelayLeft == m_FirstTimeDelay) {
        Action.Raise(ActionTypes::FirstTimeDelayStart);
    }
    m_FirstDelayLeft -= deltaTime;
    if (m_FirstDelayLeft > 0) {
        return GetT();
    }
    if (m_T > 1) {
        WaitAfterPass(deltaTime);
    }
    if (!m_DispatchLoopStart && m_T == m_DefaultT) {
        m_DispatchLoopStart = true;
        Action.Raise(ActionTypes::ProgressStart);
    }
    m_T += increment;
    return GetT();
}

void BasicT::WaitAfterPass(float deltaTime) {
    m_DelayLeft -= deltaTime;
    if (!std::exchange(m_DispatchLoopCompleted, true)) {
        m_DispatchLoopStart = false;
        // Drops the overshoot. Update then adds its increment, which takes the progress above 1
        // again, so the next frame comes back here until the wait is over.
        m_T = 1;
        Action.Raise(ActionTypes::ProcessEnd);
        if (m_LoopsLeft == 1) {
            m_ProgressCompleted = true;
            Action.Raise(ActionTypes::ProgressCompleted);
        }
    }
    // A handler may have reset it, and the pass is then no longer over.
    if (m_DispatchLoopCompleted && m_DelayLeft <= 0 && (m_LoopsLeft > 1 || m_LoopsLeft < 0)) {
        // Three loops count 3, 2, 1, and the last pass is not rewound. A negative count stays as
        // it is and never runs out.
        m_LoopsLeft -= m_LoopsLeft > 0 ? 1 : 0;
        RewindPass();
    }
}

void SequenceT::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                            float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay) {
    m_RepeatAnimationSequence = repeatAnimationSequence;
    m_DelayOnAnimationSequence = delayOnAnimationSequence;
    // Comes before the settings of BasicT, because it would wipe out the random offsets drawn
    // there.
    Reset(true);
    m_BasicT.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation, randomFirstTimeDelay, randomDelay);
}

void SequenceT::Reset(bool resetFirstDelay) {
    m_BasicT.Reset(resetFirstDelay);
    m_RunsLeft = m_RepeatAnimationSequence;
    m_DelayLeft = m_DelayOnAnimationSequence;
}

float SequenceT::Update(float increment, float deltaTime) {
    if (!m_BasicT.IsCompleted()) {
        return m_BasicT.Update(increment, deltaTime);
    }
    if (HasRunsLeft() && (m_DelayLeft -= deltaTime) <= 0) {
        m_RunsLeft -= m_RunsLeft > 0 ? 1 : 0;
        m_DelayLeft = m_DelayOnAnimationSequence;
        // Passing false leaves the first delay used up, so later runs begin without it.
        m_BasicT.Reset(false);
    }
    return GetT();
}

} // namespace Zelkra
