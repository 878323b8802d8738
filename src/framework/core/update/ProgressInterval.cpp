/*
 * Advances a portion from 0 to 1 by the caller's step, run after run, with a delay before the
 * first and a pause after each. The sequence class drives one such progress and restarts it once
 * it has completed and its own delay has passed. Both keep their settings apart from what is left
 * of them, so a reset can begin anew.
 */
#include "framework/core/update/ProgressInterval.h"

namespace Zelkra {

void ProgressInTimeInterval::SetSettings(int times, float firstTimeDelay, float delayTime) {
    m_Times = times;
    m_FirstTimeDelay = firstTimeDelay;
    m_DelayTime = delayTime;
    Reset(true);
}

void ProgressInTimeInterval::Reset(bool resetFirstDelay) {
    m_TimesLeft = m_Times;
    m_DelayLeft = m_DelayTime;
    if (resetFirstDelay) {
        m_FirstDelayLeft = m_FirstTimeDelay;
    }
    SetT(0);
}

float ProgressInTimeInterval::Update(float speed, float deltaTime) {
    if (m_ProgressCompleted || m_Times == 0) {
        m_ProgressCompleted = true;
        return GetT();
    }
    m_FirstDelayLeft -= deltaTime;
    if (m_FirstDelayLeft > 0) {
        return GetT();
    }
    // With a speed of 0.5 the portion is 1 after the second call and 1.5 after the third, so the
    // pause counts from the fourth. If the pause ends a run, the same call already takes the first
    // step of the next.
    if (m_IntervalPortion > 1) {
        m_DelayLeft -= deltaTime;
        if (m_DelayLeft <= 0) {
            EndRun();
        }
    }
    m_IntervalPortion += speed;
    return GetT();
}

void ProgressInTimeInterval::EndRun() {
    if (m_TimesLeft == 1) {
        m_ProgressCompleted = true;
        m_IntervalPortion = 1;
        return;
    }
    // Three runs count 3, 2, 1 and call back twice; -1 passes both tests unchanged and so never
    // completes.
    if (m_TimesLeft > 1) {
        --m_TimesLeft;
    }
    m_IntervalPortion = 0;
    m_DelayLeft = m_DelayTime;
    if (m_CallBackCurrentTimeCompleted) {
        m_CallBackCurrentTimeCompleted();
    }
}

void ProgressInTimeInterval::SetT(float t) {
    m_IntervalPortion = t;
    m_ProgressCompleted = false;
}

void ProgressInTimeInterval::SetFirstTimeProgress(float share) {
    m_ProgressCompleted = false;
    // A share of 0.25 of a 2 second delay leaves 1.5 seconds.
    m_FirstDelayLeft = (1 - share) * m_FirstTimeDelay;
}

void ProgressIntervalWithSequence::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay,
                                               int repeatAnimationSequence, float delayOnAnimationSequence) {
    m_TimeProgress.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation);
    m_RepeatAnimationSequence = repeatAnimationSequence;
    m_DelayOnAnimationSequence = delayOnAnimationSequence;
    Reset(true);
}

void ProgressIntervalWithSequence::Reset(bool resetFirstDelay) {
    m_TimeProgress.Reset(resetFirstDelay);
    m_RepeatsLeft = m_RepeatAnimationSequence;
    m_DelayLeft = HasRepeatsLeft() ? m_DelayOnAnimationSequence : 0;
}

float ProgressIntervalWithSequence::Update(float speed, float deltaTime) {
    if (!m_TimeProgress.IsCompleted()) {
        m_TimeProgress.Update(speed, deltaTime);
    }
    if (m_TimeProgress.IsCompleted() && HasRepeatsLeft()) {
        m_DelayLeft -= deltaTime;
        if (m_DelayLeft <= 0) {
            // An endless repeat of -1 becomes 0 here, but `HasRepeatsLeft` then goes by the
            // setting.
            m_RepeatsLeft = std::max(m_RepeatsLeft - 1, 0);
            m_DelayLeft = HasRepeatsLeft() ? m_DelayOnAnimationSequence : 0;
            // The first delay stays used up, so only the sequence's own delay separates two
            // sequences.
            m_TimeProgress.Reset(false);
        }
    }
    return GetT();
}

} // namespace Zelkra
