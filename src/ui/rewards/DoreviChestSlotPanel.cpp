/*
 * Runs the row of chest slots: it takes in chests that were won, restores saved ones and turns a
 * collected chest into rewards. Initialize has to come first, since the other methods use the
 * services it fetches. A paid opening goes from PromtForUnlock to the popup, returns through the
 * popup's event to OpenPaidChest and ends in CollectChest, which announces the rewards on the
 * event aggregator.
 */
#include "ui/rewards/DoreviChestSlotPanel.h"

#include "economy/RewardEvents.h"
#include "economy/chests/ChestDefinitions.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "profile/progress/IBattleProgressService.h"
#include "services/notifications/ILocalNotificationService.h"
#include "ui/popups/ChestUnlockPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviChestSlotPanel::Describe(Class<DoreviChestSlotPanel>& type) {
    type.Required("PersistentDataKey", &DoreviChestSlotPanel::m_PersistentDataKey)
        .Field("OldMigrationPersistentDataKey", &DoreviChestSlotPanel::m_OldMigrationPersistentDataKey)
        .Field("ChangeStateAnimationsDuration", &DoreviChestSlotPanel::m_ChangeStateAnimationsDuration)
        .Required("MigrationData", &DoreviChestSlotPanel::m_MigrationData);
}
ENGINE_CLASS(DoreviChestSlotPanel, ChestSlotPanel);

void DoreviChestSlotPanel::Initialize(IDoreviGameContext& context) {
    ILocator<IService>& services = context.ServiceLocator();
    m_RewardService = services.Require<IDoreviRewardService>();
    m_ChestRewards = services.Require<IRewardChestService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_BattleProgress = services.Require<IBattleProgressService>();
    m_LocalNotificationService = services.Require<ILocalNotificationService>();
    m_ScreenManager = services.Require<IScreenManager>();
    services.Require<IDoreviChestSlotsService>()->SetupSlots(this);
    // Comes after the services are fetched, because overrides that the base can call, such as
    // GetChestFromId, use them.
    ChestSlotPanel::Initialize(context);
    // The event is static, so one subscription covers each popup that is shown later.
    ChestUnlockPopup::OnChestUnlocked.Subscribe(this, &DoreviChestSlotPanel::OpenPaidChest);
    m_EventAggregator->Register<RewardChestAccuiredEvent>(this, &DoreviChestSlotPanel::RewardChestAccuired);
}

void DoreviChestSlotPanel::RewardChestAccuired(const RewardChestAccuiredEvent& event) {
    AddChest(event.Chest);
}

void DoreviChestSlotPanel::RegisterToManager(Ref<IPersistenceManager> manager) {
    ChestSlotPanel::RegisterToManager(manager);
    RegisterMigrating(*manager, *this);
}

Ref<DoreviChestSlot> DoreviChestSlotPanel::GetSlot(int index) const {
    return ChestSlotPanel::GetSlot(index).As<DoreviChestSlot>();
}

std::optional<RewardChest> DoreviChestSlotPanel::GetChestFromId(int id) const {
    // An id without a definition gives an empty result here, whereas GetChestRewards requires an
    // id that has one.
    const Ref<DoreviRewardChest> definition = m_ChestRewards->GetDoreviChest(id);
    return definition ? std::optional(definition->Chest) : std::nullopt;
}

RewardList DoreviChestSlotPanel::GetChestRewards(const RewardChest& chest) const {
    return m_RewardService->GetRewards(*m_ChestRewards->GetDoreviChest(chest.Id), m_BattleProgress->ArenaRank());
}

void DoreviChestSlotPanel::SetupSlotData(MonoChestSlot& slot, const ChestSlotData& data) {
    DoreviChestSlot& view = *GetSlot(slot.Index);
    // With a duration of 0, loaded slots take their look at once instead of animating into it.
    // Afterwards the slot gets the panel's duration, not its own earlier one: by default 0.52 s in
    // place of 0.25 s.
    view.ChangeStateAnimationsDuration = 0;
    ChestSlotPanel::SetupSlotData(slot, data);
    view.ChangeStateAnimationsDuration = m_ChangeStateAnimationsDuration;
}

void DoreviChestSlotPanel::OnMigratedLoaded(OldChestSlots record) {
    // Stops at the shorter of the two: with four old records and three slots, GetSlot(3) is empty
    // and the fourth record is not carried over.
    for (int index = 0; index < CountOf(record.SlotData) && GetSlot(index); ++index) {
        const OldChestSlotData& old = record.SlotData[index];
        const Ref<DoreviRewardChest> chest = m_MigrationData->GetMigratedChest(old.ChestId);
        if (old.IsEmpty || old.ChestId <= 0 || !chest) {
            continue;
        }
        FillSlot(*GetSlot(index), chest->Chest);
        // Either flag leads to the same Unlock, and no remaining time is taken from the old
        // record.
        if (old.Unlocked || old.Active) {
            GetSlot(index)->Unlock();
        }
    }
}

void DoreviChestSlotPanel::AnimateNewChest(const RewardChest& chest) {
    const auto* slot =
        FindIf(AllSlots(), [&](const auto& each) { return each->Filled() && each->Chest->Chest.Id == chest.Id; });
    if (slot) {
        // The task is not awaited; the slot itself checks after its wait whether it still exists.
        slot->As<DoreviChestSlot>()->NewChestState();
    }
}

void DoreviChestSlotPanel::UnlockChest(MonoChestSlot& slot) {
    // The base starts the unlocking first, so that the timer handed to the notification belongs to
    // it.
    ChestSlotPanel::UnlockChest(slot);
    OnSlotTimerSet(slot);
}

void DoreviChestSlotPanel::OnSlotTimerSet(MonoChestSlot& slot) {
    m_LocalNotificationService->RegisterNotification(NotificationId::ChestReady, slot.Timer());
}

void DoreviChestSlotPanel::PromtForUnlock(MonoChestSlot& slot) {
    m_ScreenManager->ShowScreen<ChestUnlockPopup>()->WithParams(GetSlot(slot.Index),
                                                                {ChestUnlockCurrency(), slot.SpeedUpCost});
}

void DoreviChestSlotPanel::OpenPaidChest(Ref<MonoChestSlot> slot) {
    // The slot may have been emptied while the popup was open, and then there is nothing to
    // collect.
    if (slot->Filled()) {
        // Raised before collecting, while the slot still holds the chest that the event passes on.
        OnChestUnlocked.Raise({slot->Chest->Chest, slot->Index});
        CollectChest(*slot);
    }
}

void DoreviChestSlotPanel::CollectChest(MonoChestSlot& slot) {
    // Drawn first, so that a draw that fails leaves the chest in its slot.
    const RewardChest chest = slot.Chest->Chest;
    // Works from the copy made above, which stays valid after the slot has been cleared.
    RewardsAcquiredEvent acquired{
        .Rewards = GetChestRewards(chest), .Source = RewardSource::Chest, .SourceId = chest.Id};
    ChestSlotPanel::CollectChest(slot);
    // Triggered last, so that listeners find the slot already collected.
    m_EventAggregator->Trigger(std::move(acquired));
}

} // namespace Dorevi
