/*
 * Checks the league table, in which the player competes with generated rivals for a limited
 * period. The tests change the player's score or the clock and then compare the rivals with a copy
 * taken earlier, by name when the table must be the same one and by score when the rivals must
 * have stood still. The last two tests call the score calculations directly on tables and places
 * made by hand, without the running league.
 */
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/league/LeaderboardBotScoreCalculations.h"
#include "profile/league/LeaderboardHelper.h"
#include "profile/player/ProfileFixture.h"

using namespace Dorevi;
using namespace Engine;
using namespace LeaderboardBotScoreCalculations;

namespace {

class LeagueTest : public Testing::ProfileFixture {
protected:
    static IPlayerLeaderBoardService& League() { return Service<IPlayerLeaderBoardService>(); }
    static const PlayerLeaderboard& Table() { return League().LeaderBoard(); }
    // Keyed by name, so two rivals of the same name would count as one. A size of 49 therefore
    // also shows that the names differ.
    static std::map<std::string, int> RivalScores(const PlayerLeaderboard& table = Table()) {
        std::map<std::string, int> scores;
        for (const PlayerLeaderboardScore& row : table.Players) {
            if (!row.IsPlayer()) {
                scores[row.Username] = row.Score;
            }
        }
        return scores;
    }
    // Compares names only, because rivals may gain trophies while the table stays the same. Both
    // maps are sorted by name, so equal sets line up pair by pair, and a difference in size fails
    // too.
    static bool Holds(const std::map<std::string, int>& rivals) {
        const auto now = RivalScores();
        return std::ranges::equal(rivals, now, [](const auto& a, const auto& b) { return a.first == b.first; });
    }
    /// Rivals from 600 to 700 trophies.
    static PlayerLeaderboard MakeTable(int rivals, int playerScore) {
        // One row more than the rivals is created and the last becomes the player, so back() is
        // valid even with 0 rivals. The sort comes last because the new score can change the
        // player's place.
        PlayerLeaderboard table;
        table.League = LeaderboardLeague::Bronze;
        table.Players = Content::Get<LeaderboardHelper>("LeagueRivals")->CreateRandomPlayers(rivals + 1, 600, 700);
        table.Players.back().Id = PlayerLeaderboardScore::PlayerId;
        table.Players.back().Score = playerScore;
        table.SortLeaderboardByScore();
        return table;
    }
};

TEST_F(LeagueTest, ASmallGainMovesThePlayerAndGainsThatAddUpMoveTheRivals) {
    const auto beginners = RivalScores();
    EXPECT_EQ(beginners.size(), 49u);
    Account().AddScore(60);
    EXPECT_FALSE(Holds(beginners)) << "the first arena brings a new table";
    EXPECT_EQ(Table().CurrentRank, 1);

    int moved = 0;
    League().OnLeaderboardMove.Subscribe([&](int places) { moved += places; });
    const auto rivals = RivalScores();
    const int place = Table().Player().Rank();
    // The score goes from 60 to 90, 60 and 100, and no rival may react yet. The next 30 bring it
    // to 130, and then they do.
    for (const int change : {30, -30, 40}) {
        Account().AddScore(change);
    }
    EXPECT_EQ(RivalScores(), rivals);
    EXPECT_GT(moved, 0);
    // The reported moves must add up to the change of place, with climbs counted as positive.
    EXPECT_EQ(Table().Player().Rank(), place - moved);

    Account().AddScore(30);
    EXPECT_NE(RivalScores(), rivals);
    EXPECT_EQ(Table().Player().Score, 130);
    Account().AddScore(-130);
    Account().AddScore(130);
    EXPECT_TRUE(Holds(rivals)) << "coming back to the first arena does not";
}

TEST_F(LeagueTest, ATableLastsItsPeriodThroughRestartsAndClockChangesAndEndsOnce) {
    const auto rivals = RivalScores();
    const auto period = [] {
        return League().LeaderBoardTimer()->ExpireIn() - League().LeaderBoardTimer()->StartedTime();
    };
    const TimeSpan length = period();
    // The player takes the name of the row in front, so a table that told its player by name would
    // mix up the two.
    Account().ChangeUsername(Table().Players.front().Username);
    Restart(TimeSpan::FromHours(23));
    // A clock set back to before the period began begins it again, with the same table.
    Skip(TimeSpan::FromDays(-9));
    EXPECT_NEAR((League().LeaderBoardTimer()->ExpireIn() - Time::LocalNow()).TotalSeconds(), length.TotalSeconds(), 1);
    Restart(TimeSpan::FromHours(23));
    EXPECT_TRUE(Holds(rivals)) << "also the player's namesake";
    EXPECT_EQ(period(), length);
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FALSE(League().GetRandomOpponent()->IsPlayer());
    }

    const int place = Table().Player().Rank();
    Relaunch(TimeSpan::FromDays(30));
    // The scene is loaded by hand to subscribe as soon as the service exists. After AwaitRunning
    // it could be too late to hear the end of the table that ran out during the 30 days.
    Scenes::Load("First");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GetService<IPlayerLeaderBoardService>()); }));
    std::vector<int> finalPlaces;
    League().OnLeaderboardFinished.Subscribe([&](auto result) { finalPlaces.push_back(result.PlayerRank); });
    AwaitRunning();
    Skip(TimeSpan::FromHours(23));
    // Thirty days away end the old table once, not once for each period missed, and with the place
    // held before leaving.
    EXPECT_THAT(finalPlaces, testing::ElementsAre(place));
    EXPECT_FALSE(Holds(rivals));
    // The new table began at the launch, so its own end falls between the 23rd and the 24th hour.
    Skip(TimeSpan::FromHours(1));
    EXPECT_EQ(finalPlaces.size(), 2u);
}

TEST_F(LeagueTest, RivalsKeepUpWithALeaderInATableOfAnySize) {
    for (const int size : {0, 1, 3, 49}) {
        // The rivals are random, so each size is tried fifty times.
        for (int round = 0; round < 50; ++round) {
            const PlayerLeaderboard before = MakeTable(size, 900);
            const PlayerLeaderboard after = RefreshLeaderbord(before, 25);
            ASSERT_EQ(CountOf(after.Players), size + 1);
            EXPECT_EQ(after.Player().Score, 900);
            EXPECT_TRUE(std::ranges::is_sorted(after.Players, std::greater(), &PlayerLeaderboardScore::Score));
            // Rivals start at 700 at most and the player has 900. Only the full table is sure to
            // have one that catches up to within 2 points, so smaller ones are checked for size,
            // order and the player's score alone.
            if (size == 49) {
                EXPECT_GE(after.Players[1].Score, 898) << "one of them draws level";
            }
        }
    }
}

TEST_F(LeagueTest, RivalsAreSlowedByThePlayersQuarterOfTheTable) {
    // The places sit at the edges of the quarters of 50: 12 is 24 percent and 13 is 26 percent, so
    // the factor drops between them. Place 25 is exactly half and already belongs to the third
    // quarter, and 51 lies outside the table and gets 0.
    const std::pair<int, float> cases[] = {{12, 1.2f}, {13, 0.68f}, {25, 0.45f}, {37, 0.45f}, {50, 0.3f}, {51, 0}};
    for (const auto& [place, multiplier] : cases) {
        PlayerLeaderboardScore player;
        player.SetRank(place);
        EXPECT_EQ(GetPlayerRankMultiplier(player, 50), multiplier) << place;
    }
}

} // namespace
