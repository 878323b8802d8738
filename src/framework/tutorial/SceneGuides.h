#pragma once

#include "engine/data/DataEvent.h"
#include "framework/tutorial/OnboardingGuide.h"

// Guides that a scene sets up by itself, with no tutorial behind them.

namespace Zelkra {

enum class MonoTargetingMethodType { Static = 0, Callback = 1 };
ENGINE_ENUM(MonoTargetingMethodType, Static, Callback);

struct OnBoardingStepArgs {
    Engine::Ref<OnboardingGuide> Guide;
    int Step = 0; ///< The taps so far.
};

using OnBoardingEngineEvent = Engine::DataEvent<Engine::Ref<OnboardingGuide>>;
using OnBoardingIntEngineEvent = Engine::DataEvent<OnBoardingStepArgs>;
using TargetCallback = Engine::DataCallback<Engine::Ref<Engine::RectTransform>>;

/// Points at one target until it is tapped. A callback that has none yet is asked five more times within a second.
class QuickOnboardingGuide final : public OnboardingGuide {
public:
    static void Describe(Engine::Class<QuickOnboardingGuide>& type);

    void Refresh() override { Setup(); }

private:
    void Setup() override;
    void OnClick() override;

    OnBoardingEngineEvent m_OnClick;
    MonoTargetingMethodType m_TargetType = MonoTargetingMethodType::Static;
    TargetCallback m_TargetCallback;
};

/// Walks a number of targets, one for each tap.
class StepsOnBoardingGuide final : public OnboardingGuide {
public:
    static void Describe(Engine::Class<StepsOnBoardingGuide>& type);

    void Refresh() override;

private:
    void Setup() override;
    void OnClick() override;
    void Clicked();
    void NextTarget();
    void AskForTarget();

    OnBoardingIntEngineEvent m_OnClick;
    Engine::DataEvent<> m_OnFinished;
    TargetCallback m_NextTargetCallback;
    Engine::DataCallback<int> m_StepCountCallback;
    int m_Step = 0;
    int m_NumberOfSteps = 0;
    bool m_BetweenTargets = false; ///< A second tap on the same target does not count.
};

} // namespace Zelkra
