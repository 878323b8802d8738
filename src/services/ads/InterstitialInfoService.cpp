/*
 * Decides whether an interstitial may be shown at a placement. Initialize fetches the three
 * services that CanShowInterstitial reads, so it has to run first. The answer is worked out afresh
 * from current purchases, battles and arena rank, and nothing is stored.
 */
#include "services/ads/InterstitialInfoService.h"

#include "economy/shop/IDoreviShopDataService.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/statistics/TrackingStatistics.h"

using namespace Engine;

namespace Dorevi {

namespace {

constexpr int BattlesBeforeAfterFight = 10;
constexpr int BattlesBeforeAfterVideo = 20;
constexpr int LastRankWithoutAds = 1;

} // namespace

void InterstitialInfoService::Initialize(IDoreviGameContext& context) {
    m_BattleProgress = context.ServiceLocator().Require<IBattleProgressService>();
    m_ShopData = context.ServiceLocator().Require<IDoreviShopDataService>();
    m_Statistics = context.ServiceLocator().Require<IGameStatsTrackingService>();
}

bool InterstitialInfoService::CanShowInterstitial(AdsConfig::InterstitialPlacements placement,
                                                  bool forceToPayer) const {
    using enum AdsConfig::InterstitialPlacements;
    // One purchase is enough to refuse, whatever the placement, unless the caller forces it.
    if (!forceToPayer && m_ShopData->Data().Purchases > 0) {
        return false;
    }
    // Wins and losses both count: 7 won and 3 lost make 10, which allows AfterFight but not
    // AfterRewardVideo, which needs 20.
    const int battles = m_Statistics->GameStats().BattlesWon + m_Statistics->GameStats().BattlesLost;
    switch (placement) {
    case AfterFight:
        return battles >= BattlesBeforeAfterFight;
    case NewArena:
        // Rank 1 is refused and rank 2 is the first allowed.
        return m_BattleProgress->ArenaRank() > LastRankWithoutAds;
    case AfterRewardVideo:
        return battles >= BattlesBeforeAfterVideo;
    case RewardBackfill:
    case ExitApp:
        return true;
    }
    return false;
}

} // namespace Dorevi
