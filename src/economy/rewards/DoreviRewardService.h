/*
 * Declares the reward service and the arena reward configuration, both of them assets that are
 * filled from content and then initialised with the game context. The configuration keeps a chest
 * and asks the service to draw from it, so it depends on the service's interface and not on its
 * class.
 */
#pragma once

#include "economy/rewards/IDoreviRewardService.h"
#include "economy/rewards/RewardGenerators.h"

namespace Dorevi {

class DoreviRewardService final : public Engine::Asset,
                                  public virtual IDoreviRewardService,
                                  public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviRewardService>& type);

    void Initialize(IDoreviGameContext& context) override;

    using IDoreviRewardService::GetRewards;
    Zelkra::RewardPreview GetRewardTypeCount(const MergedReward& rewards) const override;
    Zelkra::RewardPreview GetRewardTypeCount(const RankRewardsDefinition& rewards) const override;
    // Overrides of this name would hide the interface's overload for chests, which is why the
    // using declaration above brings it back.
    Zelkra::RewardList GetRewards(const MergedReward& rewards) const override;
    // The default is repeated because it is taken from the static type at the call and not from
    // the override that runs.
    Zelkra::RewardList GetRewards(const RankRewardsDefinition& rewards,
                                  const Zelkra::RewardList& additionalRewards = {}) const override;

private:
    Engine::Ref<Zelkra::ScriptableRewardAmountServiceFactory> m_AmountFactory;
    Engine::Ref<RewardTypes> m_RewardTypesConfig;
    // The generators are optional because they need the assets above, which are not yet set when
    // the object is constructed. They stay empty until Initialize.
    std::optional<MergedRewardService> m_MergedRewards;
    std::optional<RankRewardsService> m_RankRewards;
};

struct ArenaRankRewards {
    static void Describe(Engine::Class<ArenaRankRewards>& type);

    int Rank = 0;
    MergedReward Rewards;
};

class ArenaRankRewardsConfig final : public Engine::Asset,
                                     public virtual IArenaRankRewardsService,
                                     public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ArenaRankRewardsConfig>& type);

    void Initialize(IDoreviGameContext& context) override;
    Zelkra::RewardList GetRewards(int rank) const override;
    Zelkra::RewardPreview GetRewardTypeCount(int rank) const override;

private:
    // The rank selects an entry in this chest's table, and its sure rewards are drawn along with
    // that entry.
    Engine::Ref<DoreviRewardChest> m_ArenaChest;
    std::vector<ArenaRankRewards> m_RankRewards; ///< The older form; only the chest's table counts.
    // Set in Initialize; both getters use it without a check.
    Engine::Ref<IDoreviRewardService> m_RewardService;
};

} // namespace Dorevi
