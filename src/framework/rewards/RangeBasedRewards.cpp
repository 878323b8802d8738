/*
 * Looks up currency rewards for a measured value in a configured list of ranges, where the order
 * of the list decides between ranges that overlap.
 */
#include "framework/rewards/RangeBasedRewards.h"

using namespace Engine;

namespace Zelkra {

void RangeRewardDefinition::Describe(Class<RangeRewardDefinition>& type) {
    type.Field("RangeStart", &RangeRewardDefinition::RangeStart)
        .Field("RangeEnd", &RangeRewardDefinition::RangeEnd)
        .Field("Rewards", &RangeRewardDefinition::Rewards);
}

void RangeBasedRewards::Describe(Class<RangeBasedRewards>& type) {
    type.Field("RangeRewards", &RangeBasedRewards::m_RangeRewards);
}
ENGINE_CLASS(RangeBasedRewards, Asset);

GameCurrencyRewards RangeBasedRewards::GetRewardsInRange(float value) const {
    // Both ends count: with ranges 0 to 10 and 10 to 20, a value of 10 gets the rewards of
    // whichever is listed first.
    const auto* range =
        FindIf(m_RangeRewards, [&](const auto& each) { return each.RangeStart <= value && value <= each.RangeEnd; });
    return range ? range->Rewards : GameCurrencyRewards{};
}

} // namespace Zelkra
