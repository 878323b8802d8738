/*
 * Tells taps from drags and runs the behaviours that sit on the same object. A tap on a map object
 * just sends InteractableClickEvent; the run begins when Interact is called. Run awaits the
 * interaction behaviours in turn, gathers their results and passes them to the finished
 * behaviours. A MapInteractableObject needs Initialize before it can be tapped or exhausted, since
 * both send events.
 */
#include "map/interaction/InteractableObject.h"

#include "engine/render/SpriteRenderer.h"
#include "map/MapEvents.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// A press that lasts longer is a drag of the map.
constexpr float s_LongestTapSeconds = 0.15f;

void InteractableObject::Describe(Class<InteractableObject>& type) {
    type.Required("Graphic", &InteractableObject::m_Graphic)
        .Field("InteractionRadius", &InteractableObject::m_InteractionRadius)
        .Field("InteractionPoint", &InteractableObject::m_InteractionPoint);
}
ENGINE_CLASS(InteractableObject, Component);

void InteractableObject::SetUpBehaviours() {
    const std::vector<Ref<IFocusable>> candidates = GetComponentsInChildren<IFocusable>(Search::IncludeInactive);
    // This object is an IFocusable too. If it were picked as its own focus, SetFocus would call
    // itself without end.
    const Ref<IFocusable>* focus =
        FindIf(candidates, [](const Ref<IFocusable>& each) { return !each.Is<InteractableObject>(); });
    m_Focus = focus ? *focus : nullptr;
    // Has to follow the choice of m_Focus, and starts the object unfocused whatever its authored
    // look.
    SetFocus(false);
    for (const Ref<IInteractionBehaviour>& behaviour : GetComponents<IInteractionBehaviour>()) {
        behaviour->Setup(*this);
    }
}

std::vector<Ref<IInteractionFinishedBehaviour>> InteractableObject::FinishedBehaviours() const {
    std::vector<Ref<IInteractionFinishedBehaviour>> behaviours = GetComponents<IInteractionFinishedBehaviour>();
    SortByDescending(behaviours, [](const auto& each) { return each->Priority(); });
    return behaviours;
}

Vector3 InteractableObject::InteractionPoint() const {
    return m_InteractionPoint ? m_InteractionPoint->Position() : WorldPosition();
}

void InteractableObject::SetGraphic(Ref<Sprite> sprite) {
    m_Graphic->SetSprite(std::move(sprite));
}

void InteractableObject::SetFocus(bool focused) {
    if (m_Focus) {
        m_Focus->SetFocus(focused);
    }
}

void InteractableObject::OnColliderHold() {
    m_Dragging += Time::Delta();
}

void InteractableObject::OnColliderUp() {
    // Reads the held time and resets it for the next press. A hold of 0.1 seconds is a tap and one
    // of 0.2 is not; a release with no hold call before it counts as 0, a tap.
    if (std::exchange(m_Dragging, 0) <= s_LongestTapSeconds) {
        OnMouseClick();
    }
}

Task<> InteractableObject::Run() {
    // Sets the flag and returns its old value in one step, so a call made during a run leaves
    // without doing anything.
    if (std::exchange(m_Interacting, true)) {
        co_return;
    }
    try {
        const Ref<IInteractable> self = this;
        InteractionResultsCollection results;
        for (const Ref<IInteractionBehaviour>& behaviour : GetComponents<IInteractionBehaviour>()) {
            // Awaited one by one, so a delay among the behaviours holds back those after it.
            results.Add(co_await behaviour->OnInteraction(self));
        }
        co_await InteractionFinished(results);
    } catch (...) {
        // Without this, one failed behaviour would leave the object refusing every later run.
        m_Interacting = false;
        throw;
    }
    m_Interacting = false;
}

Task<> InteractableObject::InteractionFinished(InteractionResultsCollection results) {
    const Ref<IInteractable> self = this;
    // The list is built once, before the first behaviour runs, so one that removes components does
    // not alter the loop. With priorities 0, 2 and 1 the order is 2, 1, 0.
    for (const Ref<IInteractionFinishedBehaviour>& behaviour : FinishedBehaviours()) {
        co_await behaviour->OnInteractionFinished(results, self);
    }
}

void MapInteractableObject::Describe(Class<MapInteractableObject>& type) {
    type.Required("Id", &MapInteractableObject::m_Id);
}
ENGINE_CLASS(MapInteractableObject, InteractableObject);

void MapInteractableObject::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    SetUpBehaviours();
}

void MapInteractableObject::Exhaust() {
    // Just reports the id; nothing in the object itself changes.
    m_EventAggregator->Trigger(InteractableExhaustedEvent{.ObjectId = m_Id});
}

void MapInteractableObject::OnMouseClick() {
    m_EventAggregator->Trigger(InteractableClickEvent{.ClickedObject = this});
}

std::vector<Ref<IInteractableProgressTarget>> MapInteractableObject::ProgressTargets() const {
    // Keeps the targets that also act after an interaction, such as a LastingAfterBehaviour. Other
    // progress targets do not make the object count as one with a state.
    return Filtered(GetComponents<IInteractableProgressTarget>(), [](const Ref<IInteractableProgressTarget>& each) {
        return each.Is<IInteractionFinishedBehaviour>();
    });
}

bool MapInteractableObject::CountsAsMapProgress() const {
    // One counting target is enough, even beside others that opt out. With no targets the answer
    // is false.
    return std::ranges::any_of(ProgressTargets(), [](const auto& each) { return each->IsPartOfTotalProgress(); });
}

} // namespace Dorevi
