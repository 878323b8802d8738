#pragma once

#include "framework/assets/ScriptableCondition.h"
#include "framework/tutorial/TutorialStep.h"

namespace Zelkra {

class TutorialManager;

/// One lesson on one view. However it was left, it begins at its first step.
class Tutorial final : public Engine::Asset {
public:
    static void Describe(Engine::Class<Tutorial>& type);

    /// Names it in saves.
    int Id() const { return m_Id; }
    /// For analytics.
    const std::string& Name() const { return m_Name; }
    const std::vector<std::shared_ptr<ITutorialStep>>& Steps() const { return m_Steps; }
    /// The position of the running step; 0 while it is idle.
    int LastStep() const { return m_LastStep; }
    /// From when it is queued until it ends.
    bool Started() const { return m_Started; }
    void SetStarted(bool started) { m_Started = started; }
    /// Whether every step is.
    bool Completed() const;
    /// How dark its guide makes the screen.
    float Alpha() const;
    /// Empty unless it is running.
    const Engine::Ref<OnBoardingGuidePrefab>& OnBoardingGuide() const { return m_OnBoardingGuide; }

    /// Makes its steps anew. Throws for a class that is no step.
    void Init(Engine::Ref<TutorialManager> manager);
    bool IsApplicable(const ScreenView& triggerScreen) const;
    /// A step that fails to start calls it off, and throws.
    void StartTutorial(Engine::Ref<ScreenView> triggerScreen);
    /// Completes the running step unannounced, and ends. The later steps stay to be done.
    void ForceComplete();
    /// Makes it idle again, and tells nobody.
    void CallOff();

    void CheckContent(std::vector<std::string>& problems) const override;

    Engine::Event<Engine::Ref<Tutorial>> OnCompleted; ///< Also when it was forced to.
    /// `LastStep` is still that step's position.
    Engine::Event<Engine::Ref<ITutorialStep>> OnStepCompleted;

private:
    void StartStep(const Engine::Ref<ScreenView>& triggerScreen);
    void CompleteStep(Engine::Ref<ScreenView> triggerScreen);
    void Complete();
    /// Stops listening to the running step.
    ITutorialStep& ReleaseStep();
    void BecomeIdle();

    int m_Id = 0;
    std::string m_Name;
    Engine::ClassRef m_TriggerScreen;
    std::vector<Engine::Ref<ScriptableCondition>> m_Conditions;
    Engine::Ref<OnBoardingGuidePrefab> m_OnBoardingGuidePrefab;
    std::vector<TutorialStepDefinition> m_TutorialSteps;

    std::vector<std::shared_ptr<ITutorialStep>> m_Steps;
    int m_LastStep = 0;
    bool m_Started = false;
    Engine::Ref<TutorialManager> m_Manager;
    Engine::Ref<OnBoardingGuidePrefab> m_OnBoardingGuide;
};

} // namespace Zelkra
