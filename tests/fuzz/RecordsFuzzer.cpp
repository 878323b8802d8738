// A record of the save, read as the game reads each entry of the local store or of the cloud's blob. The first byte
// picks which of the game's records the rest is read as. A record that is read must save and load again unchanged.
#include "economy/shop/IDoreviShopDataService.h"
#include "economy/shop/ShopCardOffersManager.h"
#include "engine/data/Json.h"
#include "framework/cards/PlayerCardsDatabase.h"
#include "framework/goals/Goal.h"
#include "framework/goals/TimedGoalSystem.h"
#include "framework/persistence/PersistentObject.h"
#include "framework/rewards/ChestSlotPanel.h"
#include "framework/rewards/RewardPortion.h"
#include "framework/shop/offers/ActiveOffers.h"
#include "framework/shop/offers/SpecialOffersAggregator.h"
#include "framework/timers/TimersManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "fuzz/Fuzzing.h"
#include "map/MapData.h"
#include "profile/league/PlayerLeaderboard.h"
#include "profile/player/PlayerDetailsData.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IGameSessionService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "profile/statistics/TrackingStatistics.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/promotion/RateUsService.h"
#include "ui/rewards/kills/FillerChest.h"
#include "ui/screens/queue/OwedRewards.h"

#include <cstdlib>

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

template <class T>
void Read(const std::string& text) {
    std::optional<T> record;
    try {
        record = StoredText::Read<T>(text);
    } catch (const Error&) {
        return; // The game logs it, and gives the record its defaults.
    }
    if (record) {
        const std::string saved = StoredText::Write(*record);
        if (StoredText::Write(StoredText::Read<T>(saved).value()) != saved) {
            std::abort();
        }
    }
}

using Reader = void (*)(const std::string&);

constexpr Reader Readers[] = {
    Read<int>,
    Read<float>,
    Read<TimeComponentsCollection>,
    Read<OwedRewards>,
    Read<PlayerCards>,
    Read<ChestData>,
    Read<ChestSlots>,
    Read<PlayerSettings>,
    Read<PlayerLeaderboard>,
    Read<PlayerDetailsData>,
    Read<GameSession>,
    Read<ShopData>,
    Read<SpecialOffersData>,
    Read<CardOffersData>,
    Read<BattleProgressState>,
    Read<AdImpressionsData>,
    Read<TimedRewardsData>,
    Read<TrackingStatistics>,
    Read<TutorialManagerData>,
    Read<TimedGoalData>,
    Read<MapDataCollection>,
    Read<GoalSystem>,
    Read<RateUsData>,
    Read<SpecialOffersAggregateData>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [choice, input] = Fuzzing::Split(data, size);
    Readers[choice % std::size(Readers)](std::string(input));
    return 0;
}
