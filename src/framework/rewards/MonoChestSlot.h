#pragma once

#include "framework/rewards/RewardChest.h"
#include "framework/timers/Timers.h"

namespace Zelkra {

class GameCurrency;

/// Saves hold the numbers.
enum class ChestSlotState {
    NotDefined = 0,
    Empty = 1,
    Locked = 2, ///< Has to wait, as another chest is unlocking.
    ReadyForUnlock = 3,
    Unlocking = 4,
    Unlocked = 5
};

/// One place of a `ChestSlotPanel`, with its chest, its state and its timer. A subclass gives it its looks.
class MonoChestSlot : public Engine::Component {
public:
    static void Describe(Engine::Class<MonoChestSlot>& type);

    virtual void Initialize(std::shared_ptr<IManagedTimer> timer);

    ChestSlotState State() const { return m_SlotState; }
    bool Filled() const { return m_SlotState != ChestSlotState::Empty; }
    bool Active() const { return m_SlotState == ChestSlotState::Unlocking; }
    bool Unlocked() const { return m_SlotState == ChestSlotState::Unlocked; }
    Engine::Ref<IManagedTimer> Timer() const { return m_Timer; }

    virtual void Fill(RewardChest chest, Engine::TimeSpan openTime);
    virtual void Empty();
    virtual void Lock() { SetState(ChestSlotState::Locked); }
    virtual void Unlock() { SetState(ChestSlotState::Unlocked); }
    /// Begins the whole wait of its chest.
    virtual void UnlockChest();
    /// Goes on with the stored wait, or begins one of that length if none is stored.
    void Unlocking(Engine::TimeSpan duration);
    virtual void Refresh(bool chestCanBeUnlocked);
    virtual void OnCollected();
    virtual void Cancel() { m_Timer->Cancel(); }
    virtual void SetUnlockPrice(Engine::Ref<GameCurrency> currency, int cost) { UpdateCost(cost); }

    int Index = 0;
    Engine::Ref<MonoChest> Chest; ///< Keeps its last chest while the slot is empty.
    int SpeedUpCost = 0;          ///< What it costs to open the chest now.

    Engine::Event<MonoChestSlot&> OnClick;
    Engine::Event<MonoChestSlot&> OnExpire;

protected:
    void SetState(ChestSlotState state);
    virtual void OnChangeState(ChestSlotState from, ChestSlotState to) {}
    virtual void OnChestExpired() { Unlock(); }
    /// On every tick while it is unlocking.
    virtual void UpdateRemainingTime(Engine::TimeSpan remaining) = 0;
    virtual void UpdateCost(int cost) {}
    virtual void ChestClick() {}
    virtual void ChestCollected() = 0;

private:
    void OnChestClicked();
    void OnTick(Engine::Ref<ITimer> timer, Engine::TimeSpan remaining);
    void OnExpired();

    ChestSlotState m_SlotState = ChestSlotState::NotDefined;
    Engine::TimeSpan m_OpeningTime;
    std::shared_ptr<IManagedTimer> m_Timer;
};

} // namespace Zelkra
