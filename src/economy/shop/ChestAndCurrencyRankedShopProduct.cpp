/*
 * Picks the currency rewards of a chest product by the highest arena reached. Rewards reads that
 * rank from the progress service on each call, so the result follows the player's progress without
 * being refreshed. Initialize has to come before Rewards, while GetRankRewards needs only the
 * configured list.
 */
#include "economy/shop/ChestAndCurrencyRankedShopProduct.h"

#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RankGameCurrencyRewards::Describe(Class<RankGameCurrencyRewards>& type) {
    type.Include<GameCurrencyRewards>().Required("Rank", &RankGameCurrencyRewards::Rank);
}

void ChestAndCurrencyRankedShopProduct::Describe(Class<ChestAndCurrencyRankedShopProduct>& type) {
    type.Required("RankRewards", &ChestAndCurrencyRankedShopProduct::RankRewards);
}
ENGINE_CLASS(ChestAndCurrencyRankedShopProduct, ChestAndCurrencyShopProduct);

void ChestAndCurrencyRankedShopProduct::Initialize(IDoreviGameContext& context) {
    m_Progress = context.ServiceLocator().Require<IBattleProgressService>();
}

const GameCurrencyRewards& ChestAndCurrencyRankedShopProduct::Rewards() const {
    return GetRankRewards(m_Progress->Progress().ArenaProgres.MaxArenaReached);
}

const RankGameCurrencyRewards& ChestAndCurrencyRankedShopProduct::GetRankRewards(int rank) const {
    constexpr int LastLowRank = 2;
    const auto found = std::ranges::find(RankRewards, rank, &RankGameCurrencyRewards::Rank);
    // The fallbacks are positions in the list, so the entries should stand in order of rank. With
    // entries for 1, 3 and 5, rank 2 gets that of 1, and rank 4 that of 5. An empty list makes at
    // throw in both cases.
    return found != RankRewards.end() ? *found : RankRewards.at(rank <= LastLowRank ? 0 : RankRewards.size() - 1);
}

void ChestAndCurrencyRankedShopProduct::CheckContent(std::vector<std::string>& problems) const {
    if (RankRewards.empty()) {
        problems.emplace_back("RankRewards needs at least one entry.");
    }
}

} // namespace Dorevi
