/*
 * Covers the end of a league and its trophy screen, one account used on several devices, and
 * coupons. Tests bring a view to the top through the screen manager, call its click handlers
 * directly and read back gold or the player's name. A device is a data folder of its own, and the
 * devices share one cloud file. Coupons are answered by a loopback server with encrypted replies,
 * and its address reaches the game through a settings file written before the restart that enters
 * the hub.
 */
#include "economy/coupons/EasyCrypt.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/render/Screen.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "services/cloud/IFirebaseDBService.h"
#include "support/CouponReplies.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/league/LeaderboardLeagueEndedPopup.h"
#include "ui/league/LeagueRewards.h"
#include "ui/league/TrophyScreen.h"
#include "ui/popups/GenericDoreviPopup.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/settings/ProfilePopup.h"
#include "ui/settings/PromoCodePopup.h"
#include "ui/settings/SettingsPopup.h"

#include <fstream>

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

class LeagueAndAccountsTest : public Testing::GameTest {
protected:
    static int Gold() { return Content::Get<GameCurrency>("Gold")->Value(); }
    static std::string Name() { return Service<IPlayerDetails>().Username(); }

    // Gives the view that is on top when the wait ends, so the wanted one has to arrive within
    // five seconds.
    template <class View>
    View& AwaitView() {
        const auto top = [] { return Service<IScreenManager>().CurrentScreen().template As<View>(); };
        (void)RunUntil([&] { return static_cast<bool>(top()); }, 5);
        return *top();
    }
    template <class View>
    View& Open() {
        Service<IScreenManager>().ShowScreen<View>();
        return AwaitView<View>();
    }
    void EnterHub() {
        RestartWithConsent();
        AwaitView<BattleScreen>();
    }
    /// Goes on as a new player of that name, in a data folder that shares the cloud with the others.
    void BeginOnDevice(const std::string& name) {
        m_Options.CloudFile = m_Home / "shared.db";
        m_Options.DataFolder = m_Home / name;
        std::filesystem::create_directories(m_Options.DataFolder);
        Restart();
        // The name is set between two starts: the first opens the new folder, and the one in
        // EnterHub must still find the name there.
        Service<IPlayerSettingsService>().ChangeUsername(name);
        EnterHub();
    }
    void SignIn() {
        Open<SettingsPopup>().OnSocialSignInClick();
        // Waits for a time and not for a view, because signing in may or may not raise the
        // ProfilePopup.
        RunSeconds(2);
    }

    const std::filesystem::path m_Home = m_Options.DataFolder;
};

TEST_F(LeagueAndAccountsTest, ALeagueEndPaysOnceWhenItIsClosedForThePlayerOrNeverShown) {
    EnterHub();
    const auto endLeague = [&] {
        // Place and gold are read before the clock jumps, while the league that is about to end
        // still stands. The first reward listed for that place is taken to be its gold.
        const int place = Service<IPlayerLeaderBoardService>().LeaderBoard().Player().Rank();
        const auto& ranges = Content::Get<ArenaLeadearboardRewardsConfig>("LeagueRewards")->GetRewards(0);
        const int expected = Gold() + ranges.GetRewardsInRange(static_cast<float>(place)).Rewards.at(0).Value;
        Skip(TimeSpan::FromHours(25));
        return expected;
    };

    int expected = endLeague();
    auto& popup = AwaitView<LeaderboardLeagueEndedPopup>();
    // Closing from outside pays just as claiming does, so the later Claim on the same popup must
    // add nothing.
    Service<IScreenManager>().CloseAllPopups();
    RunSeconds(1);
    EXPECT_EQ(Gold(), expected);
    popup.Claim();
    EXPECT_EQ(Gold(), expected);

    expected = endLeague();
    // Comes straight after the clock jump, before a popup has been awaited, so the payment has to
    // come from the next start.
    Restart();
    RunSeconds(10);
    EXPECT_EQ(Gold(), expected);
}

TEST_F(LeagueAndAccountsTest, TheLeagueEndOpensAPlainPauseAfterItsAnnouncementAndPaysAtTheBackPress) {
    EnterHub();
    RunSeconds(1);
    const int before = Gold();
    // Searches the scene at each call, since the popup does not exist when the test begins.
    const auto popup = [] { return Scenes::FindComponent<LeaderboardLeagueEndedPopup>(); };
    // Raised by hand so that the moment of the end is known: the popup must be absent after 1.45
    // seconds and present after 1.55.
    Service<IPlayerLeaderBoardService>().OnLeaderboardFinished.Raise({.PlayerRank = 1, .LeaderboardRank = 0});
    RunSeconds(1.45f);
    EXPECT_FALSE(popup());
    RunSeconds(0.1f);
    ASSERT_TRUE(popup());
    RunSeconds(1);
    popup()->Back();
    // No frame runs after the press, so the payment cannot wait for the closing animation.
    EXPECT_GT(Gold(), before);
}

TEST_F(LeagueAndAccountsTest, TheTrophyScreenCopesWithAShortTable) {
    EnterHub();
    // The service hands its table out as const; the cast lets the test cut the live one down to
    // the player's own row.
    auto& rows = const_cast<PlayerLeaderboard&>(Service<IPlayerLeaderBoardService>().LeaderBoard()).Players;
    std::erase_if(rows, [](const PlayerLeaderboardScore& row) { return !row.IsPlayer(); });
    Open<TrophyScreen>();
    RunSeconds(2);
    EXPECT_EQ(TakeErrors().size(), 0u);
}

TEST_F(LeagueAndAccountsTest, TheTrophyScreensPanelsKeepTogetherOnEveryShapeOfScreen) {
    EnterHub();
    const TrophyScreen& screen = Open<TrophyScreen>();
    // Measures at each call, so the same lambda gives the new rectangle after a resize.
    const auto area = [&](const char* panel) { return ScreenRect(*screen.GetTransform()->Find(panel)->GetRect()); };
    for (const Vector2Int& window : {Vector2Int(1920, 1080), Vector2Int(2340, 1080), Vector2Int(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        // Frames have to run between the resize and the measurements for the layout to follow the
        // window.
        Step(2);
        EXPECT_NEAR(area("League").Min().x - area("Best").Max().x, 20, 1) << "the gap between the two columns";
        // Left and right margins must match: on a screen 1920 wide, a Record panel starting at 100
        // needs a League panel ending at 1820.
        EXPECT_NEAR(area("Record").Min().x, Screen::Size().x - area("League").Max().x, 1) << "the margins";
    }
    // The size is set through a static call and not through the fixture, so the test puts it back
    // itself.
    Screen::SetWindowSize({1920, 1080});
}

TEST_F(LeagueAndAccountsTest, ASecondDeviceTakesOverTheAccountAndOnlyTheFirstAnswerCounts) {
    BeginOnDevice("Ada");
    SignIn();

    BeginOnDevice("Bo");
    SignIn();
    // Leaving the conflict unanswered must undo the sign-in, which is why the next SignIn raises
    // the same question again.
    AwaitView<ProfilePopup>().Back();
    RunSeconds(1);
    EXPECT_FALSE(Service<IFacebookService>().LoggedIn());

    SignIn();
    auto& conflict = AwaitView<ProfilePopup>();
    conflict.OnLoadGameClick();
    // Pressed right after the other answer and must be ignored; had it counted, the name would
    // still be Bo.
    conflict.OnKeepCurrentClick();
    RunSeconds(1);
    AwaitRunning();
    EXPECT_EQ(Name(), "Ada");
    EXPECT_TRUE(Service<IFirebaseDBService>().GetSignInService()->LoggedIn());
}

TEST_F(LeagueAndAccountsTest, KeepingReplacesTheAccountsProfileOnTheOtherDevice) {
    BeginOnDevice("Ada");
    SignIn();
    BeginOnDevice("Bo");
    SignIn();
    AwaitView<ProfilePopup>().OnKeepCurrentClick();
    RunSeconds(2);
    EXPECT_EQ(Name(), "Bo");

    // A third device has no profile of Bo in its own folder, so the name it loads can only have
    // come from the shared cloud.
    BeginOnDevice("Cy");
    SignIn();
    AwaitView<ProfilePopup>().OnLoadGameClick();
    RunSeconds(1);
    AwaitRunning();
    EXPECT_EQ(Name(), "Bo");
}

TEST_F(LeagueAndAccountsTest, TheNoticeOfANewerProfileLastsUntilItIsConfirmed) {
    EnterHub();
    const Task<> notice = Service<ISaveDialogs>().AnnounceNewerProfile(SignInServiceType::Facebook, {});
    RunSeconds(2);
    // Two seconds without an answer must not finish the task; the confirmation below does.
    EXPECT_FALSE(notice.IsDone());
    AwaitView<GenericDoreviPopup>().Confirm1ActionClick();
    Await(notice);
}

TEST_F(LeagueAndAccountsTest, ATypedCouponIsPaidThroughTheRewardPopup) {
    Testing::LoopbackServer server;
    // Encrypted with the same key that the settings file names, or the game could not read the
    // reply.
    const std::string reply =
        EasyCrypt::Encrypt(R"({"status": "success", "result": [{"type": "addGold", "value": "500"}]})", "key");
    server->Post("/WINTER", [&](const auto&, auto& response) { response.body = reply; });
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before EnterHub restarts the game.
    std::ofstream(m_Home / "settings.json")
        << R"({"Coupon.Key": "key", "Coupon.Address": ")" << server.Address("/") << R"("})";
    EnterHub();
    const int before = Gold();

    auto& popup = Open<PromoCodePopup>();
    popup.GetComponentInChildren<InputField>()->SetText("WINTER");
    popup.OnUseClicked();
    AwaitView<ChestRewardPopup>();
    // The gold is already there while the popup still shows it; no claim is needed.
    EXPECT_EQ(Gold(), before + 500);
    EXPECT_FALSE(popup.GetSceneObject()->IsActive());
}

TEST_F(LeagueAndAccountsTest, ACouponGivesWhatItsReplyListsBeforeAnUnreadableEntryAndNothingOutOfBounds) {
    Testing::LoopbackServer server;
    const std::vector<Testing::CouponReply> replies = Testing::CouponReplies();
    for (std::size_t index = 0; index < replies.size(); ++index) {
        const std::string reply =
            EasyCrypt::Encrypt(R"({"status": "success", "result": [)" + replies[index].Entries + "]}", "key");
        // The handler keeps its own copy of the reply, because the local string ends with this
        // round of the loop. The index in the path ties the code typed later to its reply.
        server->Post(Format("/C{0}", index), [reply](const auto&, auto& response) { response.body = reply; });
    }
    std::ofstream(m_Home / "settings.json")
        << R"({"Coupon.Key": "key", "Coupon.MaxGold": )" << Testing::CouponMaxGold << R"(, "Coupon.MaxGems": )"
        << Testing::CouponMaxGems << R"(, "Coupon.Address": ")" << server.Address("/") << R"("})";
    EnterHub();
    const auto gems = [] { return Content::Get<GameCurrency>("Gems")->Value(); };
    // Running totals over all codes, so a payment that comes late or twice also upsets the
    // comparisons after it.
    int goldOwed = Gold(), gemsOwed = gems();

    for (std::size_t index = 0; index < replies.size(); ++index) {
        const auto& [entries, accepted, gifts] = replies[index];
        // A refused code leaves its popup on top, and the next code is typed into that one; after
        // an accepted code a new popup is opened.
        auto& popup = Service<IScreenManager>().CurrentScreen().As<PromoCodePopup>() ? AwaitView<PromoCodePopup>()
                                                                                     : Open<PromoCodePopup>();
        const auto error = popup.GetTransform()->Find("Panel/Content/Error");
        popup.GetComponentInChildren<InputField>()->SetText(Format("C{0}", index));
        popup.OnUseClicked();
        RunSeconds(2);
        // Gifts count towards the totals whether or not the reply is accepted, so both kinds face
        // the same comparison.
        for (const auto& [currency, amount] : gifts) {
            (currency == "Gold" ? goldOwed : gemsOwed) += amount;
        }
        if (!accepted) {
            EXPECT_EQ(Service<IScreenManager>().CurrentScreen().As<PromoCodePopup>().Get(), &popup) << entries;
            EXPECT_TRUE(error->GetSceneObject()->IsActive()) << entries;
            EXPECT_EQ(error->GetComponent<Text>()->GetText(), "This code is not valid, or could not be checked.")
                << entries;
        } else if (!gifts.empty()) {
            // The reward popup has to go before the next code can be typed. An accepted reply
            // without gifts skips this step, as it is expected to show none.
            AwaitView<ChestRewardPopup>().Back();
            RunSeconds(1);
        }
        EXPECT_EQ(accepted, !popup.GetSceneObject()->IsActive()) << entries;
        EXPECT_EQ(std::pair(Gold(), gems()), std::pair(goldOwed, gemsOwed)) << entries;
    }
    // One more restart must find nothing left to pay.
    EnterHub();
    EXPECT_EQ(std::pair(Gold(), gems()), std::pair(goldOwed, gemsOwed));
}

} // namespace
