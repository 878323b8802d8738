/*
 * Runs the steps of a tutorial one after another on a single guide. `Init` creates the steps and
 * has to come first. `StartTutorial` then starts the first one, and each `OnCompleted` of a step
 * leads through `CompleteStep` to the next, or to `Complete` after the last. Only the current step
 * is subscribed to, and `ReleaseStep` ends that before the step is left. Every way out passes
 * through `BecomeIdle`, which removes the guide and goes back to the first step.
 */
#include "framework/tutorial/Tutorial.h"

#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/TutorialManager.h"

#include <set>

using namespace Engine;

namespace Zelkra {

void Tutorial::Describe(Class<Tutorial>& type) {
    type.Field("Id", &Tutorial::m_Id)
        .Field("Name", &Tutorial::m_Name)
        .Required("TriggerScreen", &Tutorial::m_TriggerScreen)
        .Field("Conditions", &Tutorial::m_Conditions)
        .Required("OnBoardingGuidePrefab", &Tutorial::m_OnBoardingGuidePrefab)
        .Field("TutorialSteps", &Tutorial::m_TutorialSteps);
}
ENGINE_CLASS(Tutorial, Asset);

bool Tutorial::Completed() const {
    // Also true without any steps, so an empty tutorial is never applicable.
    return std::ranges::all_of(m_Steps, &ITutorialStep::Completed);
}

float Tutorial::Alpha() const {
    return m_Manager->TutorialAlpha();
}

void Tutorial::Init(Ref<TutorialManager> manager) {
    m_Steps.clear();
    for (const TutorialStepDefinition& definition : m_TutorialSteps) {
        const auto step = definition.StepType.Create<ITutorialStep>();
        if (!step) {
            throw ArgumentError(Format("{0} is no tutorial step.", definition.StepType.Name()));
        }
        step->SetIndex(definition.Index);
        step->SetDefinition(definition);
        // The steps run in the order of their definitions; the index is only handed to them.
        m_Steps.push_back(step);
    }
    m_Manager = std::move(manager);
    BecomeIdle();
}

bool Tutorial::IsApplicable(const ScreenView& triggerScreen) const {
    return !Completed() && !m_Started && m_TriggerScreen.IsA(triggerScreen.GetClass()) &&
           std::ranges::all_of(m_Conditions, [](const auto& condition) { return condition->IsConditionMet(); });
}

void Tutorial::StartTutorial(Ref<ScreenView> triggerScreen) {
    // Set before the step starts, so that the tutorial no longer counts as applicable while it
    // does.
    m_Started = true;
    StartStep(triggerScreen);
}

void Tutorial::StartStep(const Ref<ScreenView>& triggerScreen) {
    try {
        // Made for the first step and shared by the rest. It becomes a sibling of the screen, not
        // its child.
        if (!m_OnBoardingGuide) {
            m_OnBoardingGuide = Instantiate(m_OnBoardingGuidePrefab, triggerScreen->GetTransform()->Parent());
            m_OnBoardingGuide->SetAlpha(Alpha());
        }
        ITutorialStep& step = *m_Steps.at(m_LastStep);
        // Subscribed before the start, so that a step that completes right away is heard too.
        step.OnCompleted.Subscribe(this, &Tutorial::CompleteStep);
        step.StartStep(triggerScreen, m_OnBoardingGuide, this);
    } catch (...) {
        // Whatever fails, the guide is taken away and the tutorial is idle again before the caller
        // learns of it.
        CallOff();
        throw;
    }
}

void Tutorial::CompleteStep(Ref<ScreenView> triggerScreen) {
    ITutorialStep& step = ReleaseStep();
    // A listener that fails must not leave the player under a guide without a step.
    Catching("a completed tutorial step", [&] { OnStepCompleted.Raise(&step); });
    if (++m_LastStep == CountOf(m_Steps)) {
        Complete();
    } else {
        StartStep(triggerScreen);
    }
}

void Tutorial::ForceComplete() {
    if (m_LastStep < CountOf(m_Steps)) {
        // Released first, or its completion would come back through `CompleteStep` and start the
        // next step.
        ReleaseStep().Complete();
    }
    Complete();
}

void Tutorial::CallOff() {
    // Without a current step there is nothing to stop, and `at` would throw.
    if (m_LastStep < CountOf(m_Steps)) {
        ReleaseStep().Stop();
    }
    BecomeIdle();
}

void Tutorial::Complete() {
    // Idle before the event, so that a listener finds no guide left and may start this tutorial
    // again.
    BecomeIdle();
    OnCompleted.Raise(this);
}

ITutorialStep& Tutorial::ReleaseStep() {
    ITutorialStep& step = *m_Steps.at(m_LastStep);
    step.OnCompleted.UnsubscribeAll(this);
    return step;
}

void Tutorial::BecomeIdle() {
    m_LastStep = 0;
    m_Started = false;
    if (const Ref<OnBoardingGuidePrefab> guide = std::exchange(m_OnBoardingGuide, nullptr)) {
        // At once, or a popup that the last tap opens would take it into the picture behind itself.
        guide->SetObjectActive(false);
        guide->GetSceneObject()->Destroy();
    }
}

void Tutorial::CheckContent(std::vector<std::string>& problems) const {
    std::set<int> indices;
    for (const TutorialStepDefinition& definition : m_TutorialSteps) {
        const std::string name = definition.StepType.Name();
        // Problems are collected here instead of thrown as in `Init`, so that one pass reports
        // them all.
        const auto step = definition.StepType ? definition.StepType.Create<ITutorialStep>() : nullptr;
        if (!step) {
            problems.push_back(Format("{0} is no tutorial step.", name));
        } else if (!m_TriggerScreen.IsA(step->ScreenType())) {
            problems.push_back(Format("{0} needs the TriggerScreen {1}.", name, step->ScreenType().Name()));
        }
        // `insert` fails for a number seen before: the indices 0, 1, 1 give one report, for the
        // third step.
        if (!indices.insert(definition.Index).second) {
            problems.push_back(Format("Two steps have the Index {0}; give each its own.", definition.Index));
        }
    }
}

} // namespace Zelkra
