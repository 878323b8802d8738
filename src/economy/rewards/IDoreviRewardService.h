#pragma once

#include "economy/chests/DoreviRewardChest.h"
#include "framework/core/Services.h"

namespace Dorevi {

/// Previews rewards and draws them. It grants nothing: what it draws goes out as a `RewardsAcquiredEvent`.
class IDoreviRewardService : public virtual Zelkra::IService {
public:
    virtual Zelkra::RewardPreview GetRewardTypeCount(const MergedReward& rewards) const = 0;
    virtual Zelkra::RewardPreview GetRewardTypeCount(const RankRewardsDefinition& rewards) const = 0;

    virtual Zelkra::RewardList GetRewards(const MergedReward& rewards) const = 0;
    /// An additional currency is added to the line of that currency; any other line goes in front.
    virtual Zelkra::RewardList GetRewards(const RankRewardsDefinition& rewards,
                                          const Zelkra::RewardList& additionalRewards = {}) const = 0;
    Zelkra::RewardList GetRewards(const DoreviRewardChest& chest, int rank,
                                  const Zelkra::RewardList& additionalRewards = {}) const {
        Zelkra::RewardList additions = GetRewards(chest.SureRewards);
        additions.insert(additions.end(), additionalRewards.begin(), additionalRewards.end());
        return GetRewards(chest.RankRewards.GetRankRewards(rank), additions);
    }
};

/// What reaching an arena gives.
class IArenaRankRewardsService : public virtual Zelkra::IService {
public:
    virtual Zelkra::RewardList GetRewards(int rank) const = 0;
    virtual Zelkra::RewardPreview GetRewardTypeCount(int rank) const = 0;
};

} // namespace Dorevi
