/*
 * Runs one step of a tutorial, from its start on a view to its completion or stop. StartStep binds
 * the step to the view, guide and tutorial, then hands over to the subclass, which points at
 * something through Highlight, at once or after a wait in Then or When. A tap or a missing target
 * leads to Complete, which stops the step before it raises OnCompleted. Waits are tied to the run
 * they began in, so one left over from an ended run does not act.
 */
#include "framework/tutorial/TutorialStep.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/Tutorial.h"

using namespace Engine;

namespace Zelkra {

void StepDescription::Describe(Class<StepDescription>& type) {
    type.Field("Text", &StepDescription::Text)
        .Field("Ofset", &StepDescription::Ofset)
        .Field("TargetPosition", &StepDescription::TargetPosition);
}

void TutorialStepDefinition::Describe(Class<TutorialStepDefinition>& type) {
    type.Field("Index", &TutorialStepDefinition::Index)
        .Required("StepType", &TutorialStepDefinition::StepType)
        .Field("Description", &TutorialStepDefinition::Description)
        .Field("HasNextClick", &TutorialStepDefinition::HasNextClick)
        .Field("HasOwerideGraphic", &TutorialStepDefinition::HasOwerideGraphic)
        .Field("OwerideGraphic", &TutorialStepDefinition::OwerideGraphic)
        .Field("FollowingObjectOffset", &TutorialStepDefinition::FollowingObjectOffset);
}

ENGINE_CLASS(TutorialStepBase, Object);

void TutorialStepBase::StartStep(Ref<ScreenView> screen, Ref<OnBoardingGuidePrefab> guide,
                                 Ref<Zelkra::Tutorial> tutorial) {
    // Checked before anything is stored, so a wrong view leaves the step as it was.
    if (!ScreenType().Includes(*screen)) {
        throw ArgumentError(
            Format("{0} needs a {1}, not a {2}.", ClassName(), ScreenType().Name(), screen->ClassName()));
    }
    m_TriggerScreen = screen;
    m_OnBoarding = guide;
    m_Tutorial = tutorial;
    m_HasTarget = false;
    // Stop cancels the old source for good, so a step that is started again needs a new one or its
    // waits would end at once.
    m_Run = {};

    guide->SetObjectActive(true);
    guide->ShowNextButton(m_Definition.HasNextClick);
    guide->SetOverridenScale({});
    guide->OnClickEvent.Subscribe(this, [this] {
        if (m_HasTarget) {
            OnTargetClick();
        }
    });
    guide->OnOutsideClickEvent.Subscribe(this, [this] {
        if (m_HasTarget) {
            OnOutsideClick();
        }
    });
    // Comes last because it may complete the step right away, and Stop must then find the handlers
    // above to remove them.
    StartStep();
}

void TutorialStepBase::Complete() {
    m_Completed = true;
    // Before the event, whose listeners may start the next step on the same guide. This step would
    // otherwise still answer its taps.
    Stop();
    OnCompleted.Raise(m_TriggerScreen);
}

void TutorialStepBase::Stop() {
    m_Run.Cancel();
    if (m_OnBoarding) {
        m_OnBoarding->OnClickEvent.UnsubscribeAll(this);
        m_OnBoarding->OnOutsideClickEvent.UnsubscribeAll(this);
    }
}

void TutorialStepBase::SetTarget(Ref<RectTransform> target) {
    m_HasTarget = true;
    m_OnBoarding->SetAlpha(m_Tutorial->Alpha());
    m_OnBoarding->SetFollowObjectOffset(m_Definition.FollowingObjectOffset);
    if (m_Definition.HasOwerideGraphic) {
        m_OnBoarding->SetTarget(target, m_Definition.OwerideGraphic);
    } else {
        m_OnBoarding->SetTarget(target);
    }
}

void TutorialStepBase::SetDescription(const Transform& target) {
    const StepDescription& description = m_Definition.Description;
    // With TargetPosition (0, 200, 0) and a target at (100, 50, 0), the text goes to (100, 250, 0)
    // if Ofset is set, and to (0, 200, 0) if not.
    const Vector3 position = description.TargetPosition + (description.Ofset ? target.Position() : Vector3());
    m_OnBoarding->SetDescriptionPosition(position);
    m_OnBoarding->SetNextButtoPosition(position);
    m_OnBoarding->SetDescription(GetDescription(), DescriptionSize());
    m_OnBoarding->KeepDescriptionClear(InSight());
}

void TutorialStepBase::OnOutsideClick() {
    if (m_Definition.HasNextClick) {
        Complete();
    }
}

void TutorialStepBase::Highlight(const Ref<Component>& target) {
    if (!target || !target->GetSceneObject()->IsActive()) {
        Complete();
        // Completing may already have handed the guide to another step, so it must not be touched
        // here any more.
        return;
    }
    SetTarget(target->GetRect());
    SetDescription(*target->GetTransform());
}

void TutorialStepBase::ClickOn(const Component& control) {
    Input::Submit(*control.GetSceneObject());
}

Task<> TutorialStepBase::Then(Task<> wait, std::function<void()> action) {
    // Taken before the wait, because a restart replaces m_Run. This token still tells whether the
    // run that began the wait has ended.
    const CancellationToken run = m_Run.Token();
    try {
        co_await wait;
        // The wait may finish normally although the step ended meanwhile.
        run.ThrowIfCanceled();
        action();
    } catch (...) {
        // A cancelled run has ended already and is no failure. Any other exception would leave the
        // tutorial waiting for a step that cannot go on.
        if (!run.IsCanceled() && m_Tutorial) {
            m_Tutorial->CallOff();
        }
        throw;
    }
}

void TutorialStepBase::When(std::function<bool()> condition, std::function<void()> action) {
    // If the condition already holds, the action runs inside this call, and an exception from it
    // goes straight to the caller instead of through Then.
    if (condition()) {
        action();
    } else {
        Then(WaitUntil(std::move(condition), m_Run.Token()), std::move(action));
    }
}

} // namespace Zelkra
