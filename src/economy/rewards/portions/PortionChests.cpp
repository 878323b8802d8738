/*
 * Keeps the daily chests that a set of portions has not used yet, and draws from them at random.
 */
#include "economy/rewards/portions/PortionChests.h"

#include "framework/core/extensions/ListExtensions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PortionChests::Refill(const std::vector<RewardPortionData>& stored) {
    m_Left = Filtered(m_Catalogue->GetDailyRewards(), [&](const Ref<DoreviRewardChest>& chest) {
        return std::ranges::count(stored, chest->Id(), &RewardPortionData::RewardId) == 0;
    });
}

Ref<DoreviRewardChest> PortionChests::Take(const RewardPortionData* stored) {
    if (const Ref<DoreviRewardChest> known = stored ? m_Catalogue->GetDoreviChest(stored->RewardId) : nullptr) {
        return known;
    }
    // With more portions than chests the full list starts over: given three daily chests, a fourth
    // draw may repeat one.
    if (m_Left.empty()) {
        Refill();
    }
    return ListExtensions::PickRandom(m_Left);
}

} // namespace Dorevi
