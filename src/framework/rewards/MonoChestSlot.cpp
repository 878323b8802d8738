/*
 * Holds one slot's state and ties its chest object to its timer. Clicks and expiries first reach
 * the slot's own hooks and are then raised to the owner, which decides what happens. State changes
 * go through SetState, which reports real changes. Initialize must run before a wait can start,
 * since it supplies the timer.
 */
#include "framework/rewards/MonoChestSlot.h"

using namespace Engine;

namespace Zelkra {

void MonoChestSlot::Describe(Class<MonoChestSlot>& type) {
    type.Required("Chest", &MonoChestSlot::Chest);
}
ENGINE_CLASS(MonoChestSlot, Component);

void MonoChestSlot::Initialize(std::shared_ptr<IManagedTimer> timer) {
    Chest->OnChestClick.Subscribe(this, &MonoChestSlot::OnChestClicked);
    // Opening the chest also hides it, through Empty.
    Chest->OnChestOpened.Subscribe(this, &MonoChestSlot::Empty);
    m_Timer = std::move(timer);
    m_Timer->OnRemainingTimeUpdate.Subscribe(this, &MonoChestSlot::OnTick);
    m_Timer->OnTimerExpired.Subscribe(this, &MonoChestSlot::OnExpired);
}

void MonoChestSlot::Fill(RewardChest chest, TimeSpan openTime) {
    Chest->Init(std::move(chest));
    Chest->SetObjectActive(true);
    SetState(ChestSlotState::Locked);
    // Kept for UnlockChest, so a slot must be filled before its wait is begun.
    m_OpeningTime = openTime;
}

void MonoChestSlot::Empty() {
    SetState(ChestSlotState::Empty);
    Chest->SetObjectActive(false);
}

void MonoChestSlot::UnlockChest() {
    SetState(ChestSlotState::Unlocking);
    m_Timer->StartNew(m_OpeningTime);
}

// Resumes a stored wait with Start, where UnlockChest begins a new one with StartNew.
void MonoChestSlot::Unlocking(TimeSpan duration) {
    m_Timer->Start(duration);
    SetState(ChestSlotState::Unlocking);
}

void MonoChestSlot::Refresh(bool chestCanBeUnlocked) {
    // Empty, unlocking and unlocked slots keep their state.
    if (m_SlotState == ChestSlotState::Locked || m_SlotState == ChestSlotState::ReadyForUnlock) {
        SetState(chestCanBeUnlocked ? ChestSlotState::ReadyForUnlock : ChestSlotState::Locked);
    }
}

void MonoChestSlot::OnCollected() {
    // Leaves the chest object visible, unlike Empty. If Empty follows, its state change is no
    // longer reported.
    SetState(ChestSlotState::Empty);
    ChestCollected();
}

void MonoChestSlot::SetState(ChestSlotState state) {
    if (state != m_SlotState) {
        // The field already holds the new state when the hook runs, and the hook receives the old
        // one as its first argument.
        OnChangeState(std::exchange(m_SlotState, state), state);
    }
}

void MonoChestSlot::OnChestClicked() {
    ChestClick();
    OnClick.Raise(*this);
}

// A cancelled timer ticks once more, and may even expire, when its chest is gone or has been replaced.

void MonoChestSlot::OnTick(Ref<ITimer>, TimeSpan remaining) {
    if (Active()) {
        UpdateRemainingTime(remaining);
    }
}

void MonoChestSlot::OnExpired() {
    if (Active()) {
        // The slot's own hook finishes before the owner refreshes the row.
        OnChestExpired();
        OnExpire.Raise(*this);
    }
}

} // namespace Zelkra
