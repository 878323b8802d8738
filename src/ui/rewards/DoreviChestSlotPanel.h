#pragma once

#include "economy/chests/ChestViewEvents.h"
#include "economy/chests/DoreviChestSlotsService.h"
#include "framework/rewards/ChestSlotPanel.h"
#include "ui/rewards/DoreviChestSlot.h"

namespace Zelkra {
class IScreenManager;
}

namespace Dorevi {

class ChestMigrationSetup;
class IBattleProgressService;
class IDoreviRewardService;
class ILocalNotificationService;
class IRewardChestService;
struct RewardChestAccuiredEvent;

/// The hub's chest slots. Chests come in by `RewardChestAccuiredEvent`, and leave as a `RewardsAcquiredEvent` with
/// the contents for the arena rank at which they are opened.
class DoreviChestSlotPanel final
    : public Zelkra::ChestSlotPanel,
      public DoreviChestSlotPanelEvents,
      public virtual Zelkra::IMigrationPersistentDataObject<Zelkra::ChestSlots, Zelkra::OldChestSlots>,
      public virtual Zelkra::IService,
      public virtual IChestSlotRow,
      public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviChestSlotPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// Also rewrites the captions.
    void Refresh() { RefreshSlots(); }
    /// Empty for an index outside the row.
    Engine::Ref<DoreviChestSlot> GetSlot(int index) const;
    bool IsSlotAvailable() const override { return static_cast<bool>(GetFree()); }
    void AnimateNewChest(const Zelkra::RewardChest& chest) override;
    Zelkra::RewardList GetChestRewards(const Zelkra::RewardChest& chest) const override;
    /// Collects a chest for whose opening the player has paid.
    void OpenPaidChest(Engine::Ref<Zelkra::MonoChestSlot> slot);

    std::string Key() const override { return m_PersistentDataKey; }
    std::string MigrationKey() const override { return m_OldMigrationPersistentDataKey; }
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    void Save() override { m_PersistenceManager->Save(*this); }
    void Load() override { m_PersistenceManager->Load(*this); }
    void OnMigratedLoaded(Zelkra::OldChestSlots record) override;

private:
    using ChestSlotPanel::Initialize;

    void RewardChestAccuired(const RewardChestAccuiredEvent& event);
    void UnlockChest(Zelkra::MonoChestSlot& slot) override;
    void CollectChest(Zelkra::MonoChestSlot& slot) override;
    void SetupSlotData(Zelkra::MonoChestSlot& slot, const Zelkra::ChestSlotData& data) override;
    void PromtForUnlock(Zelkra::MonoChestSlot& slot) override;
    void OnSlotTimerSet(Zelkra::MonoChestSlot& slot) override;
    std::optional<Zelkra::RewardChest> GetChestFromId(int id) const override;

    std::string m_PersistentDataKey;
    std::string m_OldMigrationPersistentDataKey;
    float m_ChangeStateAnimationsDuration = 0.52f; ///< For the slots that were loaded, in seconds.
    Engine::Ref<ChestMigrationSetup> m_MigrationData;

    Engine::Ref<IDoreviRewardService> m_RewardService;
    Engine::Ref<IRewardChestService> m_ChestRewards;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<ILocalNotificationService> m_LocalNotificationService;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
};

} // namespace Dorevi
