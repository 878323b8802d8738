#pragma once

#include "economy/chests/IRewardChestService.h"

namespace Dorevi {

class ChestRewardsConfig;

class ChestDefinitions final : public Engine::Asset, public virtual IRewardChestService {
public:
    static void Describe(Engine::Class<ChestDefinitions>& type);

    Engine::Ref<DoreviRewardChest> GetDoreviChest(int id) const override { return FindChest(AllChests(), id); }
    Engine::Ref<DoreviRewardChest> GetShopChest(Engine::Ref<Zelkra::RewardChestType> type) const override;
    bool DoubleRewardsAvailable(Engine::Ref<Zelkra::RewardChestType> type) const override;
    ChestList GetDailyRewards() const override { return m_VideoRewardChests; }
    Engine::Ref<DoreviRewardChest> GetBattleChest(IBattleProgressService& progress) const override;
    Engine::Ref<DoreviRewardChest> GetFillerChest(Engine::Ref<Zelkra::RewardChestType> type) const override;
    bool IsSLotChest(const Zelkra::RewardChest& chest) const override;

    /// In the order in which they are searched.
    ChestList AllChests() const;
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    Engine::Ref<ChestRewardsConfig> m_OldConfig; ///< Has the chest cycle.
    ChestList m_FillerChests;
    ChestList m_ArenaChests;
    ChestList m_ShopChests;
    ChestList m_VideoRewardChests;
    ChestList m_TutorialChests; ///< For the wins in the first arena, in order; the last one repeats.
    ChestList m_MapChests;
    ChestList m_QuestChests;
    std::vector<Engine::Ref<Zelkra::RewardChestType>> m_DoubleRewardedChests;
};

struct ChestTypeToChestId {
    static void Describe(Engine::Class<ChestTypeToChestId>& type);

    Engine::Ref<DoreviRewardChest> NewChest;
    std::vector<int> OldIds;
};

/// Which chests take the place of those in the saves of older versions.
class ChestMigrationSetup final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ChestMigrationSetup>& type);

    /// Empty for an id that it does not know.
    Engine::Ref<DoreviRewardChest> GetMigratedChest(int chestId) const;

private:
    std::vector<ChestTypeToChestId> m_MigrationData;
};

} // namespace Dorevi
