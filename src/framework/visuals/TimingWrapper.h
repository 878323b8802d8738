#pragma once

#include "engine/Engine.h"
#include "framework/core/update/ProgressInterval.h"

namespace Zelkra {

/// A curve from 0 to 1 that repeats with pauses, for an owner to drive. Times are seconds; a count of -1 has no end.
class TimingWrapper {
public:
    enum class AnimationTypes { SIN, HALF_SIN, QUATER_SIN, COS, DIGITAL, LINEAR, OUT_QUINT };
    enum class StartTypes { START, START_ONCE, RANDOM, RANDOM_ONCE };

    static void Describe(Engine::Class<TimingWrapper>& type);

    static constexpr float MINIMAL_DURATION = 0.0001f;

    Engine::Event<> COMPLETED_ANIMATION;

    AnimationTypes AnimationType = AnimationTypes::SIN;
    bool CustomAnimation = false; ///< Whether `CustomCurve` takes the place of the type.
    Engine::Curve CustomCurve;
    StartTypes StartType = StartTypes::START;
    float Duration = 1;
    int Repeats = -1;
    float FirstDelay = 0;
    float Delay = 0;
    int RepeatSequence = 0;
    float TimesSequenceDelay = 0;

    void Reset();
    /// Whenever its owner is enabled.
    void OnEnable();
    /// Gives the curve's value; 1 once it has completed.
    float Update(float delta);
    /// What `Update` last gave.
    float T() const { return m_T; }

private:
    float Shape(float progress) const;

    ProgressIntervalWithSequence m_ProgressTWithSequence;
    float m_T = 0;
    bool m_Completed = false;
    bool m_StartTimeSet = false;
};
ENGINE_ENUM(TimingWrapper::AnimationTypes, SIN, HALF_SIN, QUATER_SIN, COS, DIGITAL, LINEAR, OUT_QUINT);
ENGINE_ENUM(TimingWrapper::StartTypes, START, START_ONCE, RANDOM, RANDOM_ONCE);

} // namespace Zelkra
