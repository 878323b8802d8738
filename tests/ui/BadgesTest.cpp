/*
 * Badge counts are set directly or raised through game events and service calls, then read back by
 * badge name. The first test listens to the badge service's change event, while the others look
 * only at the resulting counts. A restart loads the profile again, which shows whether a count is
 * raised by loading or worked out anew.
 */
#include "economy/quests/DoreviQuestSystem.h"
#include "economy/shop/IShopCardOffersService.h"
#include "profile/cards/PlayerCardsChangedEvent.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/player/ProfileFixture.h"
#include "profile/progress/IBattleProgressService.h"
#include "ui/NavigationEvents.h"
#include "ui/badges/MiniNotificationService.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class BadgesTest : public Testing::ProfileFixture {
protected:
    static IMiniNotificationsService& Badges() { return Service<IMiniNotificationsService>(); }
    static Ref<MiniNotificationType> Type(std::string_view name) { return Content::Get<MiniNotificationType>(name); }
    static int Count(std::string_view name) {
        // A badge without a notification reads as the count of a default MiniNotification, which
        // the checks for 0 rely on.
        return Badges().GetNotification(Type(name)).value_or(MiniNotification{}).Count;
    }
};

TEST_F(BadgesTest, OnlyAFirstOrAnEqualCountGoesUnannounced) {
    std::vector<int> heard;
    Badges().OnNotificationChange.Subscribe(&m_Listener,
                                            [&](const MiniNotification& badge) { heard.push_back(badge.Count); });
    const auto type = Type("BadgeDailyReward");
    Badges().ClearNotifications(type);
    Badges().SetNotification(type, 2);
    Badges().SetNotification(type, 2);
    Badges().SetNotification(type, 3);
    // From 3, adding -4 gives -1: the count is not clamped at zero, and the listener hears it.
    Badges().AddNotification(type, -4);
    // The callback writes to a local vector by reference, so it has to go before the test returns.
    Badges().OnNotificationChange.UnsubscribeAll(&m_Listener);
    EXPECT_THAT(heard, testing::ElementsAre(0, 3, -1));
}

TEST_F(BadgesTest, NewCardsRaiseTheirTabsUnlessTheyAreFielded) {
    using enum Zelkra::CardType;
    Restart();
    for (const char* badge : {"BadgeCards", "BadgeUnits", "BadgeSpells", "BadgeHeroes"}) {
        EXPECT_EQ(Count(badge), 0) << "Loading a profile raised " << badge;
    }
    // The fielded unit adds nothing. The other three cards each raise their own tab and the common
    // badge, hence 3 on BadgeCards.
    for (const auto& [type, fielded] : {std::pair{Unit, true}, {Unit, false}, {Spell, false}, {Hero, false}}) {
        PlayerCardsChangedEvent event{.OnCurrentHeroSelected = fielded};
        event.CardChange.CardType = type;
        event.CardChange.IsNew = true;
        Trigger(event);
    }
    // Opening a tab clears that tab's badge but takes nothing off BadgeCards.
    Trigger(CardManagmentNavigationEvent{.Tab = NavigationTab::Spells});
    EXPECT_EQ(Count("BadgeCards"), 3);
    EXPECT_EQ(Count("BadgeUnits"), 1);
    EXPECT_EQ(Count("BadgeSpells"), 0);
    EXPECT_EQ(Count("BadgeHeroes"), 1);
}

TEST_F(BadgesTest, TheShopAddsUpAndTheLeagueShowsOne) {
    const int before = Count("BadgeShop");
    // Refreshes of 3 and then 2 offers add 5 to the shop, while two moves in the league leave its
    // badge at 1.
    for (const int count : {3, 2}) {
        Service<IShopCardOffersService>().OnOffersRefreshed.Raise(count);
        Service<IPlayerLeaderBoardService>().OnLeaderboardMove.Raise(count);
    }
    EXPECT_EQ(Count("BadgeShop"), before + 5);
    EXPECT_EQ(Count("BadgeLeague"), 1);
    Skip(TimeSpan::FromDays(8));
    EXPECT_EQ(Count("BadgeLeague"), 0);
}

TEST_F(BadgesTest, TheHubsQuestBadgeTellsOfWhatFinishedSinceAClaimAndTheTabsCountWhatWaits) {
    Account().AddScore(40);
    RunSeconds(1.1f);
    for (int won = 0; won < 25; ++won) {
        Service<IBattleProgressService>().LogResult(true);
    }
    RunSeconds(1.1f);
    const auto counts = [] {
        return std::vector{Count("BadgeQuests"), Count("BadgeDailyQuests"), Count("BadgeWeeklyQuests")};
    };
    EXPECT_THAT(counts(), testing::ElementsAre(2, 1, 1)) << "The wins of the day and of the week";

    // A claim clears the hub's badge though the week's wins still wait, as its tab says; a start counts them again.
    const auto claimWins = [](const Ref<IDoreviQuestSystem>& quests) {
        // A failed ASSERT leaves only this lambda, so the test would still go on to the counts
        // that follow.
        ASSERT_TRUE(quests->ClaimGoal(*quests->ActiveGoals().at(1)));
    };
    claimWins(Service<IDoreviQuestSystemService>().DailyQuests());
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 1));
    Restart();
    EXPECT_THAT(counts(), testing::ElementsAre(1, 0, 1));
    claimWins(Service<IDoreviQuestSystemService>().WeeklyQuests());
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 0));
}

} // namespace
