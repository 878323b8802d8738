/*
 * Runs a row of chest slots: it creates them with their timers, fills them, reacts to clicks and
 * expiries, and converts the row to and from its stored record. Initialize must create the slots
 * before OnStart loads the record into them. Clicks and expiries arrive as events from the slots.
 * After a change the panel refreshes the whole row, because one unlocking chest decides whether
 * the others may start, and then asks for a save.
 */
#include "framework/rewards/ChestSlotPanel.h"

#include "framework/currencies/GameCurrency.h"
#include "framework/timers/BasicManagedTimer.h"

using namespace Engine;

namespace Zelkra {

void ChestSlotData::Describe(Class<ChestSlotData>& type) {
    type.Field("SlotIndex", &ChestSlotData::SlotIndex)
        .Field("ChestId", &ChestSlotData::ChestId)
        .Field("State", &ChestSlotData::State);
}

void ChestSlots::Describe(Class<ChestSlots>& type) {
    type.Field("SlotData", &ChestSlots::SlotData);
}

void OldChestSlotData::Describe(Class<OldChestSlotData>& type) {
    type.Field("SlotIndex", &OldChestSlotData::SlotIndex)
        .Field("IsEmpty", &OldChestSlotData::IsEmpty)
        .Field("Active", &OldChestSlotData::Active)
        .Field("ChestId", &OldChestSlotData::ChestId)
        .Field("Unlocked", &OldChestSlotData::Unlocked)
        .Field("State", &OldChestSlotData::State);
}

void OldChestSlots::Describe(Class<OldChestSlots>& type) {
    type.Field("SlotData", &OldChestSlots::SlotData);
}

void ChestSlotPanel::Describe(Class<ChestSlotPanel>& type) {
    type.Required("Slots", &ChestSlotPanel::m_Slots)
        .Required("SlotPrefab", &ChestSlotPanel::m_SlotPrefab)
        .Required("ChestUnlockCurrency", &ChestSlotPanel::m_ChestUnlockCurrency);
}
ENGINE_CLASS(ChestSlotPanel, Component);

void ChestSlotPanel::Initialize(IGameContext& context) {
    RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
    CreateSlots(context.ServiceLocator().Require<ITimersManager>());
}

void ChestSlotPanel::CreateSlots(Ref<ITimersManager> timers) {
    for (int index = 0; index < m_Slots; ++index) {
        const Ref<MonoChestSlot> slot = Instantiate(m_SlotPrefab, GetTransform());
        // The name depends on the index alone, so a slot's timer has the same name in each run, as
        // long as this text stays as it is.
        slot->Initialize(std::make_shared<BasicManagedTimer>(Format("CHestSlot_{0}", index), timers));
        slot->Index = index;
        slot->OnClick.Subscribe(this, &ChestSlotPanel::OnChestClick);
        slot->OnExpire.Subscribe(this, &ChestSlotPanel::OnChestExpire);
        // Slots start empty, so one without a stored entry is free for AddChest.
        slot->Empty();
        m_ChestSlots.push_back(slot);
    }
}

void ChestSlotPanel::OnStart() {
    Load();
    // Loading leaves waiting chests locked, whatever their stored state. With the whole row in
    // place, this marks them as ready if no other chest is unlocking.
    RefreshSlots();
}

Ref<MonoChestSlot> ChestSlotPanel::GetSlot(int index) const {
    return 0 <= index && index < CountOf(m_ChestSlots) ? m_ChestSlots[index] : nullptr;
}

Ref<MonoChestSlot> ChestSlotPanel::GetFree() const {
    const auto* slot = FindIf(m_ChestSlots, [](const auto& each) { return !each->Filled(); });
    return slot ? *slot : nullptr;
}

bool ChestSlotPanel::CanChestBeUnlocked() const {
    // True also for a row without chests, as no slot is active there.
    return std::ranges::none_of(m_ChestSlots, &MonoChestSlot::Active);
}

TimeSpan ChestSlotPanel::GetChestOpenTime(const RewardChest& chest) const {
    return chest.Type->UnlockTime.TimeSpan();
}

int ChestSlotPanel::GetChestUnlockPrice(const RewardChestType& type) const {
    // Whole steps are counted and one is added, so the price is at least 1 for any wait that is
    // not negative: 9 minutes cost 1, 10 minutes cost 2, and 25 minutes give 2.5, cut to 2, and
    // cost 3.
    return TruncateToInt(type.UnlockTime.TotalMinutes() / MinutesPerPriceStep) + 1;
}

void ChestSlotPanel::AddChest(RewardChest chest) {
    if (const Ref<MonoChestSlot> slot = GetFree()) {
        // Filling leaves the chest locked, and the event goes out before the refresh below can
        // make it ready.
        FillSlot(*slot, chest);
        OnChestAdded.Raise({chest, slot->Index});
    }
    RefreshSlots();
    Save();
}

void ChestSlotPanel::FillSlot(MonoChestSlot& slot, const RewardChest& chest) {
    // Fill also keeps the opening time in the slot, which needs it later to start the timer.
    slot.Fill(chest, GetChestOpenTime(chest));
    slot.SetUnlockPrice(m_ChestUnlockCurrency, GetChestUnlockPrice(*chest.Type));
}

void ChestSlotPanel::RefreshSlots() {
    for (const Ref<MonoChestSlot>& slot : m_ChestSlots) {
        slot->Refresh(CanChestBeUnlocked());
    }
}

void ChestSlotPanel::OnChestClick(MonoChestSlot& slot) {
    // A chest still unlocking can be collected as well, once its speed-up cost has come down to
    // zero.
    if (slot.Unlocked() || (slot.Active() && slot.SpeedUpCost <= 0)) {
        CollectChest(slot);
    } else if (slot.State() == ChestSlotState::ReadyForUnlock) {
        UnlockChest(slot);
    } else if (slot.Filled()) {
        // What remains is a chest that is locked behind another, or one that is unlocking and
        // still has a cost.
        PromtForUnlock(slot);
    }
}

void ChestSlotPanel::UnlockChest(MonoChestSlot& slot) {
    slot.UnlockChest();
    slot.SetUnlockPrice(m_ChestUnlockCurrency, GetChestUnlockPrice(*slot.Chest->Chest.Type));
    // The other waiting chests change from ready to locked, now that this one is active.
    RefreshSlots();
    // With the timers, or a crash would bring back the slot without the wait that it has begun.
    m_PersistenceManager->SaveAll();
}

void ChestSlotPanel::OnChestExpire() {
    // With this wait over, the remaining chests may become ready.
    RefreshSlots();
    Save();
}

void ChestSlotPanel::CollectChest(MonoChestSlot& slot) {
    // The state turns empty first, so the refresh and the save below already count the slot as
    // free.
    slot.OnCollected();
    slot.Chest->OnOpened();
    RefreshSlots();
    Save();
    // The chest is read after its slot was emptied, so emptying must leave the chest's data in
    // place.
    OnChestOpened.Raise({slot.Chest->Chest, slot.Index});
}

void ChestSlotPanel::OnLoadSuccessful(ChestSlots record) {
    // Takes the shorter of the two lengths: three stored entries in a row of four fill the first
    // three slots, and entries beyond the row are left out.
    for (std::size_t index = 0; index < std::min(record.SlotData.size(), m_ChestSlots.size()); ++index) {
        SetupSlotData(*m_ChestSlots[index], record.SlotData[index]);
    }
}

void ChestSlotPanel::SetupSlotData(MonoChestSlot& slot, const ChestSlotData& data) {
    const std::optional<RewardChest> chest = GetChestFromId(data.ChestId);
    // An id that the subclass cannot resolve empties the slot, even if the stored state says
    // otherwise.
    if (data.State == ChestSlotState::Empty || !chest) {
        slot.Empty();
        return;
    }
    // Sets the chest to locked. The branches below move it on; a stored locked or ready chest
    // stays so until RefreshSlots.
    FillSlot(slot, *chest);
    if (data.State == ChestSlotState::Unlocked) {
        slot.Unlock();
    } else if (data.State == ChestSlotState::Unlocking && CanChestBeUnlocked()) {
        // Passes the chest's full opening time, because the record holds no remaining time.
        slot.Unlocking(GetChestOpenTime(*chest));
        OnSlotTimerSet(slot);
    }
}

std::optional<ChestSlots> ChestSlotPanel::OnSave() {
    ChestSlots record;
    for (const Ref<MonoChestSlot>& slot : m_ChestSlots) {
        // Entries are written in row order, which loading relies on, as it goes by position and
        // not by `SlotIndex`.
        record.SlotData.push_back(
            {.SlotIndex = slot->Index, .ChestId = slot->Filled() ? slot->Chest->Chest.Id : 0, .State = slot->State()});
    }
    return record;
}

} // namespace Zelkra
