#pragma once

#include "economy/rewards/RankRewards.h"
#include "economy/rewards/RewardTypes.h"
#include "framework/rewards/RewardAmountService.h"
#include "framework/rewards/RewardListProcessor.h"

namespace Dorevi {

/// What the two generators behind `IDoreviRewardService` share.
class BaseRewardService {
public:
    BaseRewardService(Engine::Ref<Zelkra::IRewardAmountServiceFactory> factory, Engine::Ref<RewardTypes> types)
        : m_RewardTypes(std::move(types)), m_RewardServiceFactory(std::move(factory)) {}

protected:
    /// Has the line's service choose its content. None if there is no service, or nothing to choose.
    std::shared_ptr<Zelkra::RewardAmount> Generate(std::shared_ptr<Zelkra::RewardAmount> line) const;
    /// Preview lines, but for their amounts.
    Zelkra::RewardTypeCount CurrencyCount(const Zelkra::GameCurrency& currency) const;
    static Zelkra::RewardTypeCount CardCount(Engine::Ref<Zelkra::RewardType> type,
                                             Engine::Ref<Zelkra::GameCardRarity> rarity, int idOffset = 0);

    Engine::Ref<RewardTypes> m_RewardTypes;

private:
    Engine::Ref<Zelkra::IRewardAmountServiceFactory> m_RewardServiceFactory;
};

/// Draws the contents of chests. A currency never reaches the top of its range.
class RankRewardsService final : public BaseRewardService {
public:
    using BaseRewardService::BaseRewardService;

    Zelkra::RewardList GetRewards(const RankRewardsDefinition& rewards) const;
    Zelkra::RewardPreview GetRewardTypeCount(const RankRewardsDefinition& rewards) const;
};

/// Draws conditional lists. A range includes its top, and a card that cannot be drawn is left out.
class MergedRewardService final : public BaseRewardService, public Zelkra::RewardListProcessor {
public:
    using BaseRewardService::BaseRewardService;

    Zelkra::RewardList GetRewards(const MergedReward& rewards) const;
    Zelkra::RewardPreview GetRewardTypeCount(const MergedReward& rewards) const;

private:
    std::shared_ptr<Zelkra::RewardAmount> ProcessReward(const Zelkra::RewardAmount& line) const override;
    Zelkra::RewardTypeCount GetRewardTypeCount(const Zelkra::RewardAmount& line) const override;
};

} // namespace Dorevi
