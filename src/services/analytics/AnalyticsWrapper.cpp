/*
 * Builds each outgoing event and hands it to the analytics backends, which are held in one shared
 * state. Inicialize creates those backends and Start then connects them, so the two have to run in
 * that order. An ordinary event passes through SendEvent, which checks the connection, reads the
 * player's current state from the game services and merges it over the caller's parameters.
 * Purchases take a shorter path that needs neither the connection nor those services.
 */
#include "services/analytics/AnalyticsWrapper.h"

#include "economy/rewards/services/ValueServices.h"
#include "framework/components/InternetChecker.h"
#include "framework/core/SettingsConstants.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/encoding/Crypto.h"
#include "map/IMapService.h"
#include "platform/Device.h"
#include "platform/storage/LocalStore.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "profile/settings/IGameSessionService.h"
#include "profile/statistics/TrackingStatistics.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::AnalyticsWrapper {
namespace {

const Logger s_Log = LoggingConfiguration::GetLogger("Dorevi.AnalyticsWrapper");

constexpr const char* FirstRunKey = "first_run_cookie";

struct State {
    // Null until Inicialize. SendEvent and TrackRealPayment check for that, while Start does not
    // and so must come later.
    std::unique_ptr<IAnalyticsBackend> AnalyticsBackend;
    bool AnyEventAllowed = true;
};
Global<State> s_State;

/// The rank, and as its fraction the share of the rank's trophies.
float ArenaProgress() {
    const int rank = GetService<IBattleProgressService>()->ArenaRank();
    const RankProgressDefinition& range = GetService<IDoreviConfiguration>()->ArenaConfig()->GetRange(rank);
    const auto gained = static_cast<float>(GetService<IPlayerDetails>()->Score() - range.TrophiesFrom);
    const auto span = static_cast<float>(range.TrophiesTo - range.TrophiesFrom);
    // The score is not clamped to the range. If rank 3 covers 400 to 600 trophies, a score of 450
    // gives 3 + 50 / 200 = 3.25. A range of no width would divide by zero, so it adds nothing and
    // the plain rank goes out.
    return static_cast<float>(rank) + (span == 0 ? 0 : gained / span);
}

void AddCurrencies(AnalyticsProperties& properties, const TrackingStatistics& stats) {
    const auto currencies = GetService<IPlayerRewardsService>()->ActiveCurrencies();
    for (const Ref<GameCurrency>& currency : currencies) {
        properties["a_" + currency->AssetName()] = currency->Value();
    }
    for (const Ref<GameCurrency>& currency : currencies) {
        // A currency without a spending entry is reported as 0, so both properties go out for each
        // active currency.
        const auto* used =
            FindIf(stats.CurrencySpent, [&](const auto& each) { return each.Currency == currency->AssetName(); });
        properties["a_" + currency->AssetName() + "_spent"] = used ? used->ValueSpent : 0;
    }
}

void AddBattles(AnalyticsProperties& properties) {
    const BattleProgressState& battles = GetService<IBattleProgressService>()->Progress();
    // A whole number, so 1 only for a player who has never lost.
    properties["a_battle_win_rate"] = battles.BattlesFought == 0 ? 0 : battles.BattlesWon / battles.BattlesFought;
    properties["a_battle_lost"] = battles.BattlesLose;
    properties["a_battle_battle_played"] = battles.BattlesFought;
    properties["a_battle_won"] = battles.BattlesWon;
    properties["a_battle_win_streak_current"] = battles.WinnStreak;
    properties["a_battle_loss_streak_current"] = battles.LoseStreak;
    properties["a_battle_win_streak_max"] = battles.WinnStreakMax;
    properties["a_battle_loss_streak_max"] = battles.LoseStreakMax;
}

void AddMaps(AnalyticsProperties& properties) {
    for (const MapInstance& map : GetService<IMapService>()->GetMaps(IMapService::NoMap)) {
        const MapSettings& settings = *map.Settings;
        properties["a_map_" + settings.SceneName] = map.Progress();
        // True once the map has data and its VIP id is not among the active interactables; a map
        // without data gives false.
        properties["a_map_VIP_" + settings.SceneName] =
            map.Data && !Contains(map.Data->ActiveInteractables, settings.AdditionalSettings.VIP_Id);
    }
}

} // namespace

void Inicialize(const AttributionSettings& settings) {
    const std::string userId = GetUserId();
    s_State->AnalyticsBackend = std::make_unique<MultipleBackend>(std::vector<std::shared_ptr<IAnalyticsBackend>>{
        std::make_shared<ConsoleLogBackend>(), std::make_shared<AttributionBackend>(settings, userId),
        std::make_shared<CloudAnalyticsBackend>(userId)});
}

void Start() {
    s_State->AnalyticsBackend->Init(*IDoreviGameContext::Instance());
    TrackSessionStart();
}

void TrackSessionStart() {
    // The first run is reported ahead of the process start, and the stored 1 keeps later starts
    // from reporting it again.
    if (auto& store = Platform::LocalStore::Get(); store.GetInt(FirstRunKey) == 0) {
        SendEvent("first_run");
        store.SetInt(FirstRunKey, 1);
    }
    SendEvent("process_start");
}

std::string GetUserId() {
    const std::string advertisingId = Platform::Device::AdvertisingId();
    return advertisingId.empty() ? Crypto::Md5(Platform::Device::UniqueId()) : advertisingId;
}

void SetAnyEventAllowed(bool allowed) {
    s_State->AnyEventAllowed = allowed;
}

AnalyticsProperties GetAnyEventProperies() {
    const TrackingStatistics& stats = GetService<IGameStatsTrackingService>()->GameStats();
    AnalyticsProperties properties{{"a_arena_progress", ArenaProgress()}};
    AddCurrencies(properties, stats);
    properties["a_daily_quest_claim_total"] = stats.DailyQuestsClaimed;
    properties["a_longterm_quest_claim_total"] = stats.MonthlyQuestsClaimed;
    properties["a_session_counter"] = GetService<IGameSessionService>()->Session().SessionNumber;
    AddBattles(properties);
    properties["a_app_version"] = SettingsConstants::APP_VERSION();
    AddMaps(properties);
    return properties;
}

void SendEvent(const std::string& eventType, AnalyticsProperties properties,
               std::optional<AnalyticsProperties> overrideProperties) {
    const Ref<IInternetCheckService> internet = GetService<IInternetCheckService>();
    // A missing connection service counts as being offline.
    if (!s_State->AnalyticsBackend || !internet || !internet->HasInternetConnection()) {
        return;
    }
    if (s_State->AnyEventAllowed) {
        // The services are read even when overrideProperties will replace the result, so they must
        // exist by then unless SetAnyEventAllowed(false) was called. As an example, a caller's
        // a_session_counter of 1 becomes 7 if the session service says 7, while parameters with
        // names of their own stay as they are.
        for (auto& [name, value] : GetAnyEventProperies()) {
            properties[name] = std::move(value);
        }
    }
    // An override that is present but empty still wins, and sends the event with no parameters.
    s_State->AnalyticsBackend->Track(eventType, overrideProperties.value_or(std::move(properties)));
}

void TrackEvent(const std::string& eventName, AnalyticsProperties properties) {
    SendEvent(eventName, std::move(properties));
}

void TrackRealPayment(const PurchasedProduct& product) {
    if (!s_State->AnalyticsBackend) {
        return;
    }
    // An Error from a backend stops here and is only logged, so it does not break off the code
    // that handles the purchase.
    try {
        s_State->AnalyticsBackend->TrackInApBuy(
            product, "real_payment",
            {{"product_id", product.Id}, {"base_cost", product.LocalizedPrice}, {"currency", product.IsoCurrencyCode}});
    } catch (const Error& error) {
        s_Log.Error("Purchase tracking failed! : {0}", error.what());
    }
}

} // namespace Dorevi::AnalyticsWrapper
