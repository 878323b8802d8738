/*
 * Follows the offers for other apps and the request for a rating through a running game. Configure
 * writes the remote configuration and restarts, because the items are taken from it at launch.
 * Events, screen changes and wins then bring up the popups, and files in the data folder tell
 * which apps are installed. Caps and rewards have to hold across restarts, so many tests restart
 * halfway.
 */
#include "economy/RewardEvents.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "profile/progress/BattleResult.h"
#include "profile/progress/IBattleProgressService.h"
#include "services/promotion/CrossPromoService.h"
#include "services/promotion/RateUsService.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/popups/promotion/CrossPromoPopup.h"
#include "ui/popups/promotion/RateUsPopup.h"
#include "ui/rewards/portions/DailyRewardsPopup.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;
using Platform::Links;

namespace Dorevi {
namespace {

class PromotionTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RestartWithConsent();
    }

    /// The top view, if it is a `T` once everything has settled.
    template <class T>
    Ref<T> Shown() {
        // Popups open and screens change over time, so the top view is looked at after two
        // seconds.
        RunSeconds(2);
        return Service<IScreenManager>().CurrentScreen().As<T>();
    }

    static void WriteFile(const char* name, std::string_view text) {
        Platform::Files::Write(Application::DataFolder() / name, text);
    }

    /// One for everyone, with those changes.
    static ServerCrossPromoItemVo Item(std::string appId, std::string_view changes = "{}") {
        ServerCrossPromoItemVo item{.AppId = appId,
                                    .UrlCustomLink = "market://" + appId,
                                    .NonPayersEnabled = true,
                                    .MaxImpressions = 2,
                                    .RewardGolds = 300};
        // Reads the changes onto the finished item, so fields that the JSON does not name keep the
        // values above.
        Json::ReadInto(&item, ValueType::Of<ServerCrossPromoItemVo>(), Json::Parse(changes));
        return item;
    }

    void Configure(std::vector<ServerCrossPromoItemVo> items, int perSession = 5) {
        WriteFile("remote-config.json",
                  "{\"config\":" + Json::Write(FirebaseRemoteConfigVo{{perSession, items}}) + "}");
        Restart();
    }

    static std::string Offered() { return Service<ICrossPromoService>().GetValidPromoItem().value_or(Item("")).AppId; }

    // Losing and regaining focus is what a visit to the store looks like to the game. Rewards for
    // installs are checked on the way back.
    void SwitchAwayAndBack() {
        m_Runtime->SetFocused(false);
        m_Runtime->SetFocused(true);
    }

    void ReachWins(int wins) {
        // Sets one win fewer and logs the last as a real result: for 25 the count is put at 24,
        // and LogResult makes it 25.
        Service<IBattleProgressService>().Progress().BattlesWon = wins - 1;
        Service<IBattleProgressService>().LogResult(true);
    }
};

TEST_F(PromotionTest, AnInstallPaysOnceEvenAfterRestarts) {
    const auto png = Application::DataFolder() / "picture.png";
    // Twice the size expected on screen, where 2080 by 400 becomes 1040 by 200.
    Texture::Create({2080, 400})->SavePng(png);
    Testing::LoopbackServer server;
    // The bytes are captured by value because the request comes later, once the popup loads its
    // picture.
    server->Get("/picture", [bytes = *Platform::Files::Read(png, 1 << 20)](const auto&, auto& reply) {
        reply.set_content(bytes, "image/png");
    });
    ServerCrossPromoItemVo item = Item("other");
    item.UrlPicture = server.Address("/picture");
    Configure({item});

    Trigger(AfterFightResultEvent{});
    const Ref<CrossPromoPopup> popup = Shown<CrossPromoPopup>();
    ASSERT_TRUE(popup);
    const Ref<Transform> content = popup->GetTransform()->Find("Panel/Content");
    const Ref<Image> picture = content->Find("Frame/Picture")->GetComponent<Image>();
    ASSERT_TRUE(RunUntil([&] { return picture->GetSprite()->Size().x == 2080; }));
    EXPECT_EQ(picture->GetRect()->SizeDelta(), Vector2(1040, 200));
    // The item pays gold alone, so the gems entry is hidden.
    EXPECT_FALSE(content->Find("Rewards/Gems")->GetSceneObject()->IsActive());
    popup->OnInstallClick();
    EXPECT_THAT(Links::Get().Opened(), testing::ElementsAre("market://other"));
    EXPECT_EQ(Offered(), "");
    // The app is not listed as installed yet, so coming back shows the plain battle screen.
    SwitchAwayAndBack();
    EXPECT_TRUE(Shown<BattleScreen>());

    // A run in which the configuration cannot be read, or nothing was promoted, neither pays nor forgets.
    const auto gold = [] { return Content::Get<GameCurrency>("Gold")->Value(); };
    const int before = gold();
    WriteFile("installed-apps", "other\n");
    for (const char* damaged : {"{", "[1]"}) {
        WriteFile("remote-config.json", damaged);
        Restart();
        SwitchAwayAndBack();
    }
    for (int run = 0; run < 2; ++run) {
        Configure({item, Item("next")});
        SwitchAwayAndBack();
        RunSeconds(2);
        // Nothing has been promoted yet in this run, so run 0 still has the old amount. Once the
        // offer of "next" has been closed, the second switch pays 300. Run 1 goes through the same
        // steps with the app still installed and adds nothing.
        EXPECT_EQ(gold(), before + (run == 0 ? 0 : 300));
        Service<ICrossPromoService>().PromoItemClose(Item("next"));
        SwitchAwayAndBack();
        RunSeconds(2);
        EXPECT_EQ(gold(), before + 300);
    }
}

TEST_F(PromotionTest, ItemsGoByPriorityToThoseTheyAreForAndWithinTheirCaps) {
    EXPECT_EQ(Offered(), "");
    WriteFile("installed-apps", "owned");
    // The items payers, arena, fights and owned each fail one condition, and session waits for the
    // second run. They would otherwise come before "last", as session does after the restart.
    const std::vector items{Item("last", R"({"Priority": 5})"),
                            Item("first", R"({"Priority": 1})"),
                            Item("payers", R"({"NonPayersEnabled": 0})"),
                            Item("arena", R"({"ArenaLevelNeeded": 1})"),
                            Item("fights", R"({"TotalFightsNeeded": 1})"),
                            Item("owned"),
                            Item("session", R"({"StartFromSession": 2})")};
    Configure(items, 3);
    // The item "first" goes twice, up to its MaxImpressions of 2, then "last" once. That makes the
    // three allowed per session, so the impression that "last" has left is not offered.
    for (const char* expected : {"first", "first", "last"}) {
        ASSERT_EQ(Offered(), expected);
        Service<ICrossPromoService>().PromoItemClose(Item(expected));
    }
    EXPECT_EQ(Offered(), "");
    Restart();
    EXPECT_EQ(Offered(), "session");
}

TEST_F(PromotionTest, LeavingTheShopOffersOneAndItsLinkOpensNoFile) {
    Configure({Item("other", R"({"UrlCustomLink": "file:///etc/passwd"})")});
    // Two rounds, as many as the item's two impressions allow. Either answer has to lead back to
    // the battle screen, even though the link is not opened.
    for (const auto answer : {&CrossPromoPopup::Back, &CrossPromoPopup::OnInstallClick}) {
        Service<IScreenManager>().ShowScreen<ShopScreen>();
        ASSERT_TRUE(Shown<ShopScreen>());
        Service<IScreenManager>().ShowScreen<BattleScreen>();
        std::invoke(answer, *Shown<CrossPromoPopup>());
        ASSERT_TRUE(Shown<BattleScreen>());
    }
    EXPECT_TRUE(Links::Get().Opened().empty());
}

TEST_F(PromotionTest, NothingIsOfferedOverAViewThatKeepsOffersOff) {
    Configure({Item("other")});
    Service<IScreenManager>().ShowScreen<ShopScreen>();
    ASSERT_TRUE(Shown<ShopScreen>());
    Service<IScreenManager>().ShowScreen<DailyRewardsPopup>();
    ASSERT_TRUE(Shown<DailyRewardsPopup>());
    // In the first test this event brings up the offer; here the daily rewards have to stay on
    // top.
    Trigger(AfterFightResultEvent{});
    EXPECT_TRUE(Shown<DailyRewardsPopup>());
}

TEST_F(PromotionTest, ARatingIsAskedForAtMilestonesWithinItsCapsUntilItIsGiven) {
    const auto askedAt = [&](int wins) {
        ReachWins(wins);
        return Shown<RateUsPopup>();
    };
    // At scale 100, 3.1 seconds pass as about 310 of game time. The scale goes back to 1 so that
    // the waits after it run at normal speed.
    const auto waitOutCooldown = [&] {
        Time::SetScale(100);
        RunSeconds(3.1f);
        Time::SetScale(1);
    };
    // The count reaches 15 before the cooldown has been waited out, 16 is no milestone, and 25
    // asks. 50 is refused in the run that has asked already, and 100 asks again after a restart
    // and another wait.
    EXPECT_FALSE(askedAt(15));
    waitOutCooldown();
    EXPECT_FALSE(askedAt(16));
    ASSERT_TRUE(askedAt(25));
    RunSeconds(6);
    Shown<RateUsPopup>()->Back();
    waitOutCooldown();
    EXPECT_FALSE(askedAt(50));

    Restart();
    waitOutCooldown();
    // Has to be in place before the click, which builds the link from this address.
    Platform::Settings::Get().Override("Store.Address", "https://store.test");
    askedAt(100)->RateClick();
    EXPECT_THAT(Links::Get().Opened(),
                testing::ElementsAre("https://store.test/store/apps/details?id=org.dorevi.game"));
    Restart();
    EXPECT_FALSE(Service<IDoreviRateUsService>().ShouldShow());
}

TEST_F(PromotionTest, APlayerWhoNeverRatesIsAskedOnlySoOftenInAll) {
    // One request per run with a restart after it, so that the cap within a run does not end the
    // loop early. The total has to outlast the restarts for the last check to hold.
    for (int run = 0; run < Content::Get<RateUsSettings>("RateUs")->MaxShowGlobal; ++run) {
        ASSERT_TRUE(Service<IDoreviRateUsService>().ShouldShow());
        Service<IDoreviRateUsService>().Show();
        Restart();
    }
    EXPECT_FALSE(Service<IDoreviRateUsService>().ShouldShow());
}

} // namespace
} // namespace Dorevi
