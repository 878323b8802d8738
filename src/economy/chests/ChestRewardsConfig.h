#pragma once

#include "economy/chests/DoreviRewardChest.h"

namespace Dorevi {

class IBattleProgressService;

struct ChestRankRewards {
    static void Describe(Engine::Class<ChestRankRewards>& type);

    int Rank = 0;
    ChestList Chests;
};

/// The older catalogue, which has separate chests for each arena rank. The game uses only its cycle.
class ChestRewardsConfig final : public Engine::Asset {
public:
    using TypeRef = Engine::Ref<Zelkra::RewardChestType>;

    static void Describe(Engine::Class<ChestRewardsConfig>& type);

    const std::vector<TypeRef>& ChestCycle() const { return m_ChestCycle; }
    /// The type of the battle chest that was counted last.
    TypeRef GetRewardChestType(IBattleProgressService& progress) const;

    /// Each asset once.
    ChestList AllChests() const;
    /// These two give nothing for an unknown id.
    Engine::Ref<DoreviRewardChest> GetDoreviChest(int id) const { return FindChest(AllChests(), id); }
    std::optional<Zelkra::RewardChest> GetChest(int id) const;
    Engine::Ref<DoreviRewardChest> GetShopChest(TypeRef type, const IBattleProgressService& progress) const;
    /// The next battle chest. Beyond the first arena, this steps the cycle.
    Engine::Ref<DoreviRewardChest> GetRewardChest(IBattleProgressService& progress) const;
    /// Empty for a type that is neither of the two that fill with kills.
    Engine::Ref<DoreviRewardChest> GetFillerChest(const IBattleProgressService& progress, TypeRef type) const;
    const ChestList& GetDailyRewards(const IBattleProgressService& progress) const;
    const ChestList& GetVideoRewards() const { return m_VideoRewardChests; }
    bool DoubleRewardsAvaliabe(const Zelkra::RewardChest& chest, const IBattleProgressService& progress) const;

    /// Logs every chest that shares its id with another.
    void CheckDuplicatIds() const;

private:
    using RankList = std::vector<ChestRankRewards>;

    /// Each asset once; the video chests come before or after the tutorial ones.
    ChestList GatherChests(bool videoFirst) const;
    static const ChestList& RankRewards(const RankList& ranks, const IBattleProgressService& progress);

    std::vector<TypeRef> m_ChestCycle;
    RankList m_ChestProgressRewards;
    RankList m_KillerChest;
    RankList m_SlayerChest;
    RankList m_DailyChestsRewards;
    RankList m_ShopChestsRewards;
    ChestList m_TutorialChests;
    ChestList m_VideoRewardChests;
    ChestList m_AditionalChestDefinitions;
    std::vector<TypeRef> m_DoubleRewardsChests;
};

} // namespace Dorevi
