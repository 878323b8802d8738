/*
 * Carries out the waits, calls and lasting changes around an interaction. The steps that come
 * afterwards share one path: OnInteractionFinished tests the condition and then calls Trigger,
 * which in a LastingAfterBehaviour leads to Change. LoadProgress calls the same Change for an
 * object that is no longer active, so a restored map gets the same effect as a played one.
 */
#include "map/interaction/FlowBehaviours.h"

#include "engine/render/Sprite.h"
#include "framework/core/time/TaskHelper.h"
#include "map/interaction/BattleBehaviours.h"
#include "map/interaction/InteractableObject.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// An interactable need not be exhaustible; for one that is not, the cast gives null and nothing
// happens. A MapInteractableObject answers by sending InteractableExhaustedEvent with its id.
void Exhaust(IInteractable& interactable) {
    if (auto* exhaustable = dynamic_cast<IExhaustable*>(&interactable)) {
        exhaustable->Exhaust();
    }
}

} // namespace

void DelayInteractionBehaviour::Describe(Class<DelayInteractionBehaviour>& type) {
    type.Field("Delay", &DelayInteractionBehaviour::m_Delay);
}
ENGINE_CLASS(DelayInteractionBehaviour, Component);

Task<InteractionOutcome> DelayInteractionBehaviour::OnInteraction(Ref<IInteractable>) {
    co_await TaskHelper::DelayScaled(m_Delay);
    co_return InteractionResult::Empty();
}

void TriggerEngineActionBehaviour::Describe(Class<TriggerEngineActionBehaviour>& type) {
    type.Field("Action", &TriggerEngineActionBehaviour::m_Action);
}
ENGINE_CLASS(TriggerEngineActionBehaviour, DelayInteractionBehaviour);

Task<InteractionOutcome> TriggerEngineActionBehaviour::OnInteraction(Ref<IInteractable> interactable) {
    // Raised before the wait starts, so the delay leaves time for what the action sets off before
    // the next behaviour runs.
    m_Action.Raise();
    return DelayInteractionBehaviour::OnInteraction(interactable);
}

void ConditionalAfterBehaviour::Describe(Class<ConditionalAfterBehaviour>& type) {
    type.Field("Priority", &ConditionalAfterBehaviour::m_Priority)
        .Field("TriggerCondition", &ConditionalAfterBehaviour::m_TriggerCondition);
}
ENGINE_CLASS(ConditionalAfterBehaviour, Component);

Task<> ConditionalAfterBehaviour::OnInteractionFinished(InteractionResultsCollection results,
                                                        Ref<IInteractable> interactable) {
    // An unmet condition gives an empty task and no error, so the behaviours after this one still
    // get their turn.
    return ShouldTrigger(results) ? Trigger(*interactable) : Task<>();
}

bool ConditionalAfterBehaviour::ShouldTrigger(const InteractionResultsCollection& results) const {
    if (m_TriggerCondition == InteractionCondition::BattleWon) {
        const auto battle = results.Get<BattleInteractionResult>();
        return battle && battle->BattleWon();
    }
    // BattleWon has been settled above. NoCondition makes the left side true at once; WasPicked
    // makes it false, so a PickupResult among the results decides.
    return m_TriggerCondition != InteractionCondition::WasPicked || results.Get<PickupResult>();
}

void DelayAfterBehaviour::Describe(Class<DelayAfterBehaviour>& type) {
    type.Field("Delay", &DelayAfterBehaviour::m_Delay);
}
ENGINE_CLASS(DelayAfterBehaviour, ConditionalAfterBehaviour);

Task<> DelayAfterBehaviour::Trigger(IInteractable&) {
    return TaskHelper::DelayUnScaled(m_Delay);
}

void TriggerEngineActionAfterBehaviour::Describe(Class<TriggerEngineActionAfterBehaviour>& type) {
    type.Field("Action", &TriggerEngineActionAfterBehaviour::m_Action);
}
ENGINE_CLASS(TriggerEngineActionAfterBehaviour, DelayAfterBehaviour);

Task<> TriggerEngineActionAfterBehaviour::Trigger(IInteractable& interactable) {
    m_Action.Raise();
    return DelayAfterBehaviour::Trigger(interactable);
}

void LastingAfterBehaviour::Describe(Class<LastingAfterBehaviour>& type) {
    type.Field("IsPartOfTotalProgress", &LastingAfterBehaviour::m_IsPartOfTotalProgress);
}
ENGINE_CLASS(LastingAfterBehaviour, ConditionalAfterBehaviour);

Task<> LastingAfterBehaviour::Trigger(IInteractable& interactable) {
    Change(interactable);
    return {};
}

void LastingAfterBehaviour::LoadProgress(const IInteractableProgressData& progress, IInteractable& target) {
    // The trigger condition is not tested here, as there are no interaction results at load. Being
    // inactive is enough.
    if (!progress.Active()) {
        Change(target);
    }
}

void DestroyObjectAfterBehaviour::Describe(Class<DestroyObjectAfterBehaviour>& type) {
    type.Field("Objects", &DestroyObjectAfterBehaviour::m_Objects);
}
ENGINE_CLASS(DestroyObjectAfterBehaviour, LastingAfterBehaviour);

void DestroyObjectAfterBehaviour::Change(IInteractable& interactable) {
    // Comes first because the interactable's own object may be destroyed next. It also runs on
    // restore, so the exhausted event is sent again for an object already used up, and its
    // handlers must accept the repeat.
    Exhaust(interactable);
    DestroyObjects();
}

void DestroyObjectAfterBehaviour::DestroyObjects() {
    // An empty list stands for this object itself; with two objects listed, those two go and this
    // one stays unless it is among them. The conditional yields a temporary vector, so the loop
    // walks a copy while things are destroyed.
    for (const Ref<SceneObject>& object : m_Objects.empty() ? std::vector{GetSceneObject()} : m_Objects) {
        if (object) {
            object->Destroy();
        }
    }
}

ENGINE_CLASS(DisableInteractionAfterBehaviour, LastingAfterBehaviour);

void DisableInteractionAfterBehaviour::Change(IInteractable& interactable) {
    Exhaust(interactable);
    // Taking away this component ends the taps, while the scene object and its renderer stay. It
    // comes last because it may be the very interactable that was passed in.
    GetComponent<InteractableObject>()->DestroyComponent();
}

void SwitchGraphicAfterBehaviour::Describe(Class<SwitchGraphicAfterBehaviour>& type) {
    type.Required("SwapGraphic", &SwitchGraphicAfterBehaviour::m_SwapGraphic);
}
ENGINE_CLASS(SwitchGraphicAfterBehaviour, LastingAfterBehaviour);

} // namespace Dorevi
