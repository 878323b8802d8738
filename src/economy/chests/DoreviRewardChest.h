#pragma once

#include "economy/rewards/RankRewards.h"
#include "framework/rewards/RewardChest.h"

namespace Dorevi {

/// A chest and what it holds. docs/rewards.md shows how to write one.
class DoreviRewardChest final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<DoreviRewardChest>& type);

    int Id() const override { return Chest.Id; }
    void SetId(int id) override { Chest.Id = id; }

    void WhenLoaded() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    Zelkra::RewardChest Chest;
    MergedReward Rewards;               ///< What it gives as a daily reward.
    RankRewardsDefinitions RankRewards; ///< What it gives everywhere else.
    MergedReward SureRewards;           ///< What it adds to `RankRewards`, whose rows cannot name a card.

private:
    ChestContents m_Contents; ///< Made into `RankRewards` on loading, unless the chest lists its own.
};

using ChestList = std::vector<Engine::Ref<DoreviRewardChest>>;

/// The first chest with that id; empty if there is none.
Engine::Ref<DoreviRewardChest> FindChest(const ChestList& chests, int id);
/// The first chest of that type. Throws if there is none.
Engine::Ref<DoreviRewardChest> ChestOfType(const ChestList& chests, const Zelkra::RewardChestType& type);

} // namespace Dorevi
