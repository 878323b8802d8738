/*
 * Draws and previews rewards through two generators, one for merged rewards and one for the
 * entries of a rank table. Both are built in Initialize, so no preview or draw works before it has
 * run. Extra rewards are folded into the list after the rank entry has been drawn. The arena
 * configuration sits on top: it passes its chest and a rank to the reward service and returns what
 * that gives.
 */
#include "economy/rewards/DoreviRewardService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Gold 50 with an extra of gold 20 becomes a single line of 70. Extras without a matching line are
// put in front one by one, so A and then B end up as B, A. If two extras share a currency that the
// list lacked, the first adds a line and the second raises it.
RewardList MergeRewards(RewardList rewards, const RewardList& extras) {
    for (const auto& extra : extras) {
        const auto currency = std::dynamic_pointer_cast<CurrencyRewardAmount>(extra);
        const auto* same = FindIf(rewards, [&](const auto& reward) {
            const auto* held = dynamic_cast<const CurrencyRewardAmount*>(reward.get());
            // Both sides must be currency lines, so rewards of other kinds are never merged and
            // equal ones stay as separate lines.
            return currency && held && held->Currency == currency->Currency;
        });
        if (same) {
            (*same)->Amount += extra->Amount;
        } else {
            // A currency line may still grow, which the caller's own must not.
            rewards.insert(rewards.begin(), currency ? currency->Clone() : extra);
        }
    }
    return rewards;
}

} // namespace

void DoreviRewardService::Describe(Class<DoreviRewardService>& type) {
    type.Required("AmountFactory", &DoreviRewardService::m_AmountFactory)
        .Required("RewardTypesConfig", &DoreviRewardService::m_RewardTypesConfig);
}
ENGINE_CLASS(DoreviRewardService, Asset);

void DoreviRewardService::Initialize(IDoreviGameContext&) {
    // Building the generators here lets them receive the two configured assets. Calling this again
    // replaces both.
    m_MergedRewards.emplace(m_AmountFactory, m_RewardTypesConfig);
    m_RankRewards.emplace(m_AmountFactory, m_RewardTypesConfig);
}

RewardPreview DoreviRewardService::GetRewardTypeCount(const MergedReward& rewards) const {
    // value() throws if Initialize has not run, where a plain dereference would be undefined
    // behaviour.
    return m_MergedRewards.value().GetRewardTypeCount(rewards);
}

RewardPreview DoreviRewardService::GetRewardTypeCount(const RankRewardsDefinition& rewards) const {
    return m_RankRewards.value().GetRewardTypeCount(rewards);
}

RewardList DoreviRewardService::GetRewards(const MergedReward& rewards) const {
    return m_MergedRewards.value().GetRewards(rewards);
}

RewardList DoreviRewardService::GetRewards(const RankRewardsDefinition& rewards,
                                           const RewardList& additionalRewards) const {
    return MergeRewards(m_RankRewards.value().GetRewards(rewards), additionalRewards);
}

void ArenaRankRewards::Describe(Class<ArenaRankRewards>& type) {
    type.Field("Rank", &ArenaRankRewards::Rank).Field("Rewards", &ArenaRankRewards::Rewards);
}

void ArenaRankRewardsConfig::Describe(Class<ArenaRankRewardsConfig>& type) {
    type.Required("ArenaChest", &ArenaRankRewardsConfig::m_ArenaChest)
        .Field("RankRewards", &ArenaRankRewardsConfig::m_RankRewards);
}
ENGINE_CLASS(ArenaRankRewardsConfig, Asset);

void ArenaRankRewardsConfig::Initialize(IDoreviGameContext& context) {
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
}

RewardList ArenaRankRewardsConfig::GetRewards(int rank) const {
    // This picks the overload for chests, which draws the chest's sure rewards and merges them
    // into those of the rank.
    return m_RewardService->GetRewards(*m_ArenaChest, rank);
}

RewardPreview ArenaRankRewardsConfig::GetRewardTypeCount(int rank) const {
    // A rank without its own entry still gets a preview, as GetRankRewards falls back to another
    // entry. It throws if the chest's table is empty.
    return m_RewardService->GetRewardTypeCount(m_ArenaChest->RankRewards.GetRankRewards(rank));
}

} // namespace Dorevi
