/*
 * Turns elapsed time into a shaped value for an owner. `OnEnable` hands the repeat and delay
 * fields to the progress counter, and `Update` then advances it, shapes the progress and keeps the
 * result. Later edits of those fields wait for the next `Reset`, while the duration and the choice
 * of curve are read in every `Update`.
 */
#include "framework/visuals/TimingWrapper.h"

using namespace Engine;

namespace Zelkra {

void TimingWrapper::Describe(Class<TimingWrapper>& type) {
    type.Field("AnimationType", &TimingWrapper::AnimationType)
        .Field("CustomAnimation", &TimingWrapper::CustomAnimation)
        .Field("CustomCurve", &TimingWrapper::CustomCurve)
        .Field("StartType", &TimingWrapper::StartType)
        .Field("Duration", &TimingWrapper::Duration)
        .Field("Repeats", &TimingWrapper::Repeats)
        .Field("FirstDelay", &TimingWrapper::FirstDelay)
        .Field("Delay", &TimingWrapper::Delay)
        .Field("RepeatSequence", &TimingWrapper::RepeatSequence)
        .Field("TimesSequenceDelay", &TimingWrapper::TimesSequenceDelay);
}

void TimingWrapper::Reset() {
    m_Completed = m_StartTimeSet = false;
    m_ProgressTWithSequence.SetSettings(Repeats, Delay, FirstDelay, RepeatSequence, TimesSequenceDelay);
}

void TimingWrapper::OnEnable() {
    if (m_StartTimeSet && (StartType == StartTypes::START_ONCE || StartType == StartTypes::RANDOM_ONCE)) {
        return;
    }
    Reset();
    // Must follow `Reset`, which clears it; otherwise the ONCE types would start afresh at each
    // enabling.
    m_StartTimeSet = true;
    if (StartType == StartTypes::RANDOM || StartType == StartTypes::RANDOM_ONCE) {
        const float share = Random::Cosmetic().Range(0.0f, 1.0f);
        // The random number goes to the first delay if there is one, or else to the position in
        // the curve.
        if (FirstDelay != 0) {
            m_ProgressTWithSequence.SetFirstTimeDelay(share);
        } else {
            m_ProgressTWithSequence.SetT(share);
        }
    }
}

float TimingWrapper::Update(float delta) {
    // Keeps the division below from meeting zero. With a duration of 2, a delta of 0.5 advances
    // the progress by 0.25.
    Duration = std::max(Duration, MINIMAL_DURATION);
    const float progress = m_ProgressTWithSequence.Update(delta / Duration, delta);
    m_T = m_Completed ? 1 : Shape(progress);
    // The completing call still returns the shaped value; later ones return 1. The flag is set
    // before the event, so a listener may call `Reset`.
    if (m_ProgressTWithSequence.IsCompleted() && !std::exchange(m_Completed, true)) {
        COMPLETED_ANIMATION.Raise();
    }
    return m_T;
}

float TimingWrapper::Shape(float progress) const {
    if (CustomAnimation) {
        return CustomCurve.Evaluate(progress);
    }
    // SIN starts at 0.5 and peaks at a quarter; COS starts at 1.
    switch (AnimationType) {
    case AnimationTypes::SIN:
        return (std::sin(progress * 6.283f) + 1) * 0.5f;
    case AnimationTypes::HALF_SIN:
        return std::sin(progress * 3.1415f);
    case AnimationTypes::QUATER_SIN:
        return std::sin(progress * 1.57079f);
    case AnimationTypes::COS:
        return (std::cos(progress * 6.283f) + 1) * 0.5f;
    case AnimationTypes::LINEAR:
        return progress;
    case AnimationTypes::OUT_QUINT:
        // Fast at first: progress 0.5 already gives 0.96875.
        return std::pow(progress - 1, 5.0f) + 1;
    default:
        return progress > 0.5f ? 0 : 1;
    }
}

} // namespace Zelkra
