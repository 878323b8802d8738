/*
 * Carries out pickups of piles, cards and chests. Each run first asks IsGuarded, and a guarded
 * object yields an empty result and gives nothing. Piles and cards are announced with an
 * ObjectPickupEvent, while cards and chests hand over their rewards with a RewardsAcquiredEvent
 * after a short wait. A PickupResult is returned only when the thing was really taken, since
 * finished behaviours act on it. The services are fetched in Initialize, which therefore has to
 * come before any interaction.
 */
#include "map/interaction/PickupBehaviours.h"

#include "economy/RewardEvents.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "framework/core/time/TaskHelper.h"
#include "map/IMapService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// For which the player sees the find on the map, before a popup covers it.
constexpr float s_SecondsBeforePopup = 0.25f;

// The event carries all items, but the log names just the first; an empty list is allowed and logs
// no name.
void AnnouncePickup(IEventAggregator& events, const IInteractable& pile, const std::vector<PickableItem>& items) {
    events.Trigger(ObjectPickupEvent{.WorldPosition = pile.WorldPosition(), .PickedItems = items});
    Console::Info((items.empty() ? "" : items.front().Type()->AssetName()) + " picked up");
}

} // namespace

void GuardableBaseInteractionBehaviour::Describe(Class<GuardableBaseInteractionBehaviour>& type) {
    type.Field("Guards", &GuardableBaseInteractionBehaviour::m_Guards);
}
ENGINE_CLASS(GuardableBaseInteractionBehaviour, Component);

// Asking has a visible effect, so call it only when the player tries to use the object. Guards
// that no longer exist compare equal to null and are dropped first. A guard with nothing to ping
// still counts: with one of two guards gone, the other is pinged if it can be, and the result is
// true.
bool GuardableBaseInteractionBehaviour::IsGuarded() const {
    const auto guards = Filtered(m_Guards, [](const Ref<SceneObject>& guard) { return guard != nullptr; });
    for (const Ref<SceneObject>& guard : guards) {
        // Inactive children are searched too, so a pingable part that is switched off is still
        // found.
        if (const Ref<IPingable> pingable = guard->GetComponentInChildren<IPingable>(Search::IncludeInactive)) {
            pingable->Ping();
        }
    }
    return !guards.empty();
}

void PickupInteractionBehaviour::Describe(Class<PickupInteractionBehaviour>& type) {
    type.Field("Items", &PickupInteractionBehaviour::m_Items)
        .Field("OverridesGraphic", &PickupInteractionBehaviour::m_OverridesGraphic);
}
ENGINE_CLASS(PickupInteractionBehaviour, GuardableBaseInteractionBehaviour);

void PickupInteractionBehaviour::Setup(IInteractable& interactable) {
    // EffectOverride is false for an empty list, which makes front() valid here. Otherwise the
    // object keeps the graphic it has.
    if (EffectOverride()) {
        interactable.SetGraphic(m_Items.front().Type()->Icon());
    }
}

Task<InteractionOutcome> PickupInteractionBehaviour::OnInteraction(Ref<IInteractable> interactable) {
    // Turns the yes or no of OnPickup into the outcome that finished behaviours look for.
    co_return OnPickup(*interactable) ? std::make_shared<PickupResult>() : InteractionResult::Empty();
}

ENGINE_CLASS(TriggerPickupEventPickupBehaviour, PickupInteractionBehaviour);

void TriggerPickupEventPickupBehaviour::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
}

// Credits nothing itself: the items leave only through the event. Returning false makes
// OnInteraction report that nothing happened.
bool TriggerPickupEventPickupBehaviour::OnPickup(const IInteractable& interactable) {
    if (IsGuarded()) {
        return false;
    }
    AnnouncePickup(*m_EventAggregator, interactable, PickableItems());
    return true;
}

void CardPickupBehaviour::Describe(Class<CardPickupBehaviour>& type) {
    type.Required("PickableItemType", &CardPickupBehaviour::m_PickableItemType)
        .Required("Rewards", &CardPickupBehaviour::m_Rewards);
}
ENGINE_CLASS(CardPickupBehaviour, GuardableBaseInteractionBehaviour);

void CardPickupBehaviour::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
}

Task<InteractionOutcome> CardPickupBehaviour::OnInteraction(Ref<IInteractable> interactable) {
    if (IsGuarded()) {
        co_return InteractionResult::Empty();
    }
    // The cards are announced as one item with the total: rewards with counts 2 and 3 show up as
    // 5.
    int count = 0;
    for (const ConcreteCardReward& reward : m_Rewards.CardRewards) {
        count += reward.Count;
    }
    AnnouncePickup(*m_EventAggregator, *interactable, {{m_PickableItemType, count}});
    co_await TaskHelper::DelayUnScaled(s_SecondsBeforePopup);
    if (!interactable) { // Its map is gone, and has not saved it as taken.
        co_return InteractionResult::Empty();
    }
    // Raised only after the check above, so a run that reports an empty result has given no cards.
    m_EventAggregator->Trigger(RewardsAcquiredEvent{.Rewards = m_Rewards.CreateConcreteCardRewards(),
                                                    .Source = RewardSource::Battle,
                                                    .SourceId = -1,
                                                    .SourceName = "Map_Pickup"});
    co_return std::make_shared<PickupResult>();
}

void OpenChestBehaviour::Describe(Class<OpenChestBehaviour>& type) {
    type.Required("PickupChest", &OpenChestBehaviour::m_PickupChest)
        .Field("IsPartOfTotalProgress", &OpenChestBehaviour::m_IsPartOfTotalProgress);
}
ENGINE_CLASS(OpenChestBehaviour, GuardableBaseInteractionBehaviour);

void OpenChestBehaviour::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_MapService = context.ServiceLocator().Require<IMapService>();
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
}

// Shows the closed chest. The chest must be set by now, from the author's data or by LoadFrom.
void OpenChestBehaviour::Setup(IInteractable& interactable) {
    interactable.SetGraphic(m_PickupChest->Chest.Type->Icon);
}

Task<InteractionOutcome> OpenChestBehaviour::OnInteraction(Ref<IInteractable> interactable) {
    if (IsGuarded()) {
        co_return InteractionResult::Empty();
    }
    interactable->SetGraphic(m_PickupChest->Chest.Type->OpenedGraphic);
    // Settled before the wait, while the current map is still the one the chest stands on; its
    // rank goes into the rewards.
    const RewardList rewards = m_RewardService->GetRewards(*m_PickupChest, m_MapService->CurrentMap()->MapRank);
    co_await TaskHelper::DelayUnScaled(s_SecondsBeforePopup);
    // If the object vanished during the wait, the rewards are dropped and the chest does not count
    // as opened.
    if (!interactable) {
        co_return InteractionResult::Empty();
    }
    m_EventAggregator->Trigger(
        RewardsAcquiredEvent{.Rewards = rewards, .Source = RewardSource::Chest, .SourceId = m_PickupChest->Id()});
    co_return std::make_shared<PickupResult>();
}

// Has to come after Setup, which would put the closed picture back. A chest that is still active
// needs no change.
void OpenChestBehaviour::LoadProgress(const IInteractableProgressData& progress, IInteractable& target) {
    if (!progress.Active()) {
        target.SetGraphic(m_PickupChest->Chest.Type->OpenedGraphic);
    }
}

} // namespace Dorevi
