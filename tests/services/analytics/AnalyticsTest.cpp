#include "platform/Analytics.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/components/InternetChecker.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/screens/IScreenManager.h"
#include "map/IMapService.h"
#include "map/MapEvents.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "services/analytics/CloudAnalyticsService.h"
#include "support/GameTest.h"
#include "ui/popups/promotion/RateUsPopup.h"

using namespace Engine;
using namespace Zelkra;
using Platform::CloudAnalytics;

namespace Dorevi {
namespace {

class AnalyticsTest : public Testing::GameTest {
protected:
    /// The parameters of each event of that name.
    std::vector<Value> Sent(std::string_view name, const Platform::EventCollector& to = CloudAnalytics::Get()) {
        Step();
        std::vector<Value> events;
        for (const std::string& line :
             Split(Platform::Files::Read(to.File(), Platform::CloudAnalytics::MaxFileBytes).value_or(""), '\n')) {
            if (const Value event = line.empty() ? Value() : Json::Parse(line); event["event"] == name) {
                events.push_back(event["parameters"]);
            }
        }
        return events;
    }

    /// Those parameters of each, as "1 2, 3 4".
    std::string Summary(std::string_view name, const std::vector<std::string>& parameters) {
        std::vector<std::string> events;
        for (const Value& event : Sent(name)) {
            std::vector<std::string> values;
            for (const std::string& parameter : parameters) {
                values.push_back(event[parameter].AsText());
            }
            events.push_back(Join(values, " "));
        }
        return Join(events, ", ");
    }
};

TEST_F(AnalyticsTest, EachRoadTypesValuesInItsOwnWay) {
    const AnalyticsProperties values{{"int", 1},     {"long", std::int64_t{2}}, {"float", 0.1f}, {"double", 0.5},
                                     {"bool", true}, {"price", Decimal{1.5}},   {"empty", ""},   {"null", {}}};
    AnalyticsWrapper::SendEvent("typed", {{"ignored", 1}}, values);
    EXPECT_EQ(Json::Print(Sent("typed").at(0)),
              R"({"int":"1","long":2,"float":"0.1","double":0.5,"bool":"True","price":"1.5","empty":""})");
    EXPECT_EQ(Json::Print(Sent("typed", Platform::Attribution::Get()).at(0)),
              R"({"int":"1","long":"2","float":"0.1","double":"0.5","bool":"True","price":"1.5"})");

    const auto early = std::make_shared<CloudAnalyticsServiceImpl>(std::make_shared<CloudAnalyticsBridge>());
    early->LogEvent({"cached", {{"int", 1}, {"bool", true}, {"null", {}}, {"price", Decimal{1.5}}}});
    EXPECT_TRUE(Sent("cached").empty());
    early->OnFirebaseInitialised();
    EXPECT_EQ(Json::Print(Sent("cached").at(0)), R"({"int":1,"bool":1,"price":1.5})");
}

TEST_F(AnalyticsTest, CommonPropertiesAreFreshAndWinOverParameters) {
    Service<IBattleProgressService>().LogResult(true);
    Service<IBattleProgressService>().LogResult(false);
    Service<IPlayerDetails>().AddScore(80);
    Content::Get<GameCurrency>("Gold")->SetValue(70);
    AnalyticsWrapper::TrackEvent("probe", {{"a_Gold", 5}});
    EXPECT_EQ(Summary("probe", {"a_Gold", "a_Gold_spent", "a_battle_win_rate", "a_battle_lost", "a_arena_progress"}),
              "70 30 0 1 1.25");

    Restart();
    EXPECT_EQ(Summary("first_run", {"a_session_counter"}), "0");
    EXPECT_EQ(Summary("process_start", {"a_session_counter"}), "0, 1");
}

TEST_F(AnalyticsTest, OfflineOnlyPaymentsGoOutWhileVideosAreStillCounted) {
    Platform::Settings::Get().Override("InternetCheck.Address", "http://127.0.0.1:9/");
    Platform::Http::Get().SetCondition(Platform::Http::Condition::Failing);
    ASSERT_TRUE(RunUntil([] { return !InternetChecker::Instance()->IsInternetAvailable(); }));
    Service<IAdEventRequest>().ShowRewarded([](bool) {}, "heal_army");
    AnalyticsWrapper::TrackRealPayment({"gems", {0.99}, "EUR"});
    EXPECT_EQ(Json::Print(Sent("real_payment").at(0)), R"({"product_id":"gems","base_cost":"0.99","currency":"EUR"})");

    Restart();
    Service<IAdEventRequest>().ShowRewarded([](bool) {}, "heal_army");
    Service<IAdEventRequest>().ShowRewarded([](bool) {}, "shop");
    EXPECT_EQ(Summary("rewarded_video", {"place", "count", "count_global"}), "heal_army 2 2, shop 1 3");
}

TEST_F(AnalyticsTest, TheFilesStayBounded) {
    CloudAnalytics& service = CloudAnalytics::Get();
    for (int event = 0; event < 35; ++event) {
        service.LogEvent("large", {{"text", std::string(CloudAnalytics::MaxFileBytes / 10, 'x')}, {"number", event}});
        Step();
    }
    EXPECT_LE(std::filesystem::file_size(service.File()), CloudAnalytics::MaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(service.File().string() + ".old"), CloudAnalytics::MaxFileBytes);
    EXPECT_EQ(Sent("large").back()["number"], 34);
}

TEST_F(AnalyticsTest, APopupIsReportedWhenItClosesWithItsTime) {
    IScreenManager& screens = Service<IScreenManager>();
    RunSeconds(1);
    screens.CurrentScreen()->Back();
    RunSeconds(2);
    screens.ShowScreen<RateUsPopup>();
    RunSeconds(3);
    screens.CloseLastPopup();
    RunSeconds(1);
    EXPECT_EQ(Summary("leave_screen", {"id"}), "BattleScreen");
    EXPECT_EQ(Summary("leave_pop_up", {"id"}), "GDPRPopup, RateUsPopup");
    EXPECT_NEAR(*ParseFloat(Sent("leave_pop_up").back()["time"].AsText()), 3.4, 0.1);
}

TEST_F(AnalyticsTest, LoadedAndNewHeroesAndUpgradesAreReportedOnce) {
    Restart();
    IPlayerDorevi& roster = Service<IPlayerDorevi>();
    const Ref<Hero> other = Content::All<Hero>().at(1);
    roster.AddHero(*other);
    roster.AddHero(*other);
    EXPECT_EQ(Summary("level_up", {"hero_name", "points_left"}), other->Name() + " 0");
    roster.PlayerHero()->SetStatsToDistribute(2);
    roster.PlayerHero()->AddStat(HeroStat::Luck);
    roster.PlayerDorevi().back()->AddStat(HeroStat::Magic);
    EXPECT_EQ(Summary("hero_points_change", {"hero_name", "luck", "magic", "points_left"}),
              "Aldric 1 0 1, " + other->AssetName() + " 0 1 4");

    IDoreviUnitCardService& cards = Service<IDoreviUnitCardService>();
    const auto footman = cards.GetDoreviCard(1);
    const int cost = footman->UpgradeDetails().UpgradeCost;
    cards.AddDoreviCard(*footman, 100);
    cards.UpgradeDoreviCard(*footman);
    EXPECT_EQ(Summary("spell_used", {"type", "name", "level", "cost"}), Format("unit Footman 2 {0}", cost));
}

TEST_F(AnalyticsTest, RestoringAMapDoesNotUnlockItsVipAgain) {
    Await(Service<IMapService>().LoadMap(1));
    Trigger(InteractableExhaustedEvent{.ObjectId = 2});
    Trigger(InteractableExhaustedEvent{.ObjectId = 1});
    Restart();
    Await(Service<IMapService>().LoadMap(1));
    EXPECT_EQ(Summary("vip_unlock", {"name", "a_map_VIP_Map_1"}), "Map_1 True");
    EXPECT_EQ(Summary("enter_map", {"name", "type"}), "Map_1 first open, Map_1 open");
}

} // namespace
} // namespace Dorevi
