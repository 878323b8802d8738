/*
 * Lets guides placed in a scene find their own targets and answer taps. In both, `Setup` only
 * fills `m_Target`; the base class calls `TargetChanged` afterwards to show it. The quick guide
 * ends with its first tap, while the stepping one runs from `OnClick` through `Clicked` to
 * `NextTarget`, with a delay before each.
 */
#include "framework/tutorial/SceneGuides.h"

using namespace Engine;

namespace Zelkra {
namespace {

constexpr int MostRetries = 5;
// In seconds.
constexpr float RetryDelay = 0.2f;
constexpr float ClickDelay = 0.15f;
constexpr float NextTargetDelay = 0.5f;

} // namespace

void QuickOnboardingGuide::Describe(Class<QuickOnboardingGuide>& type) {
    type.Field("OnClick", &QuickOnboardingGuide::m_OnClick)
        .Field("TargetType", &QuickOnboardingGuide::m_TargetType)
        .Field("TargetCallback", &QuickOnboardingGuide::m_TargetCallback);
}
ENGINE_CLASS(QuickOnboardingGuide, OnboardingGuide);

void QuickOnboardingGuide::Setup() {
    if (m_TargetType != MonoTargetingMethodType::Callback || !m_TargetCallback) {
        return;
    }
    m_Target = m_TargetCallback.Invoke();
    if (!m_Target && m_Retries < MostRetries) {
        ++m_Retries;
        // Goes back through `WhenEnabled`, so the conditions are checked again and a target found
        // late is also shown.
        After(RetryDelay, [this] { WhenEnabled(); });
    }
}

void QuickOnboardingGuide::OnClick() {
    // Raised first, while listeners can still reach the overlay.
    m_OnClick.Raise(this);
    Destroy();
}

void StepsOnBoardingGuide::Describe(Class<StepsOnBoardingGuide>& type) {
    type.Field("OnClick", &StepsOnBoardingGuide::m_OnClick)
        .Field("OnFinished", &StepsOnBoardingGuide::m_OnFinished)
        .Field("NextTargetCallback", &StepsOnBoardingGuide::m_NextTargetCallback)
        .Field("StepCountCallback", &StepsOnBoardingGuide::m_StepCountCallback);
}
ENGINE_CLASS(StepsOnBoardingGuide, OnboardingGuide);

void StepsOnBoardingGuide::Setup() {
    m_Step = 0;
    if (m_StepCountCallback) {
        m_NumberOfSteps = m_StepCountCallback.Invoke();
    }
    AskForTarget();
}

void StepsOnBoardingGuide::AskForTarget() {
    m_BetweenTargets = false;
    if (m_NextTargetCallback) {
        m_Target = m_NextTargetCallback.Invoke();
    }
}

void StepsOnBoardingGuide::OnClick() {
    // Only the first tap finds the flag unset. Others are dropped until the next target is asked
    // for, 0.15 and then 0.5 seconds later.
    if (!std::exchange(m_BetweenTargets, true)) {
        ++m_Step;
        After(ClickDelay, [this] { Clicked(); });
    }
}

void StepsOnBoardingGuide::Clicked() {
    m_OnClick.Raise({this, m_Step});
    // The step was counted at the tap: with three steps, the third tap ends the guide.
    if (m_Step == m_NumberOfSteps) {
        m_OnFinished.Raise();
        Destroy();
        return;
    }
    After(NextTargetDelay, [this] { NextTarget(); });
}

void StepsOnBoardingGuide::NextTarget() {
    AskForTarget();
    TargetChanged();
}

void StepsOnBoardingGuide::Refresh() {
    Setup();
    // `Setup` has just put the step back to 0, so this holds only when there are no steps.
    if (m_Step == m_NumberOfSteps) {
        m_OnFinished.Raise();
    }
}

} // namespace Zelkra
