#pragma once

#include "framework/persistence/PersistentBases.h"
#include "framework/rewards/MonoChestSlot.h"
#include "framework/rewards/RewardAmount.h"

namespace Zelkra {

struct ChestSlotData {
    static void Describe(Engine::Class<ChestSlotData>& type);

    int SlotIndex = 0;
    int ChestId = 0; ///< 0 for an empty slot.
    ChestSlotState State = ChestSlotState::NotDefined;
};

struct ChestSlots {
    static void Describe(Engine::Class<ChestSlots>& type);

    std::vector<ChestSlotData> SlotData; ///< Read by position.
};

struct OldChestSlotData {
    static void Describe(Engine::Class<OldChestSlotData>& type);

    int SlotIndex = 0;
    bool IsEmpty = false;
    bool Active = false; ///< It was unlocking.
    int ChestId = 0;     ///< Of the older catalogue.
    bool Unlocked = false;
    int State = 0;
};

struct OldChestSlots {
    static void Describe(Engine::Class<OldChestSlots>& type);

    std::vector<OldChestSlotData> SlotData;
};

/// A stored row of slots, in which chests unlock on the wall clock, one at a time. It also works while it is hidden.
class ChestSlotPanel : public PersistentMonoBase,
                       public virtual IPersistentDataObject<ChestSlots>,
                       public virtual IInitializable<IGameContext>,
                       public virtual IStarteable {
public:
    /// The price of opening at once rises by one for every so many minutes of waiting.
    static constexpr int MinutesPerPriceStep = 10;

    static void Describe(Engine::Class<ChestSlotPanel>& type);

    void Initialize(IGameContext& context) override;
    void OnStart() override;

    /// Into the first empty slot. Without one, the chest is lost.
    virtual void AddChest(RewardChest chest);
    /// Empty for an index outside the row.
    Engine::Ref<MonoChestSlot> GetSlot(int index) const;
    /// The first empty slot, if any.
    Engine::Ref<MonoChestSlot> GetFree() const;
    bool CanChestBeUnlocked() const;
    /// Draws what the chest would give now.
    virtual RewardList GetChestRewards(const RewardChest& chest) const = 0;

    void OnLoadSuccessful(ChestSlots record) override;
    void OnLoadUnSuccessful() override {}
    std::optional<ChestSlots> OnSave() override;

    static inline Engine::StaticEvent<const ChestArgs&> OnChestAdded;
    static inline Engine::StaticEvent<const ChestArgs&> OnChestOpened;

protected:
    const std::vector<Engine::Ref<MonoChestSlot>>& AllSlots() const { return m_ChestSlots; }
    const Engine::Ref<GameCurrency>& ChestUnlockCurrency() const { return m_ChestUnlockCurrency; }

    void FillSlot(MonoChestSlot& slot, const RewardChest& chest);
    void RefreshSlots();
    virtual void UnlockChest(MonoChestSlot& slot);
    /// Empties the slot. The subclass goes on to hand out the rewards.
    virtual void CollectChest(MonoChestSlot& slot);
    virtual void SetupSlotData(MonoChestSlot& slot, const ChestSlotData& data);
    virtual Engine::TimeSpan GetChestOpenTime(const RewardChest& chest) const;
    virtual int GetChestUnlockPrice(const RewardChestType& type) const;

private:
    /// Offers to open the slot's chest at once, for its `SpeedUpCost`.
    virtual void PromtForUnlock(MonoChestSlot& slot) = 0;
    /// A stored wait has been taken up again.
    virtual void OnSlotTimerSet(MonoChestSlot& slot) {}
    virtual std::optional<RewardChest> GetChestFromId(int id) const = 0;

    void CreateSlots(Engine::Ref<ITimersManager> timers);
    void OnChestClick(MonoChestSlot& slot);
    void OnChestExpire();

    int m_Slots = 0;
    Engine::Ref<MonoChestSlot> m_SlotPrefab;
    Engine::Ref<GameCurrency> m_ChestUnlockCurrency;
    std::vector<Engine::Ref<MonoChestSlot>> m_ChestSlots;
};

} // namespace Zelkra
