/*
 * Takes the goal systems through play, claims, restarts and jumps of the clock. The sets covered
 * are the quests with their main goal, the board of three, the daily goals and the chain, each
 * with its own rule for when goals are replaced. Progress comes from logged battles and trophies,
 * or from a record put in the store during a restart. The systems take up changes while the game
 * runs, so many checks follow a RunSeconds.
 */
#include "economy/RewardEvents.h"
#include "economy/quests/DoreviQuestSystem.h"
#include "economy/quests/GoalSystems.h"
#include "profile/player/ProfileFixture.h"
#include "profile/statistics/TrackingStatistics.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

class GoalsTest : public Testing::ProfileFixture {
protected:
    static IDoreviQuestSystem& Daily() { return *Service<IDoreviQuestSystemService>().DailyQuests(); }
    static IDoreviMultipleGoalsSystem& Board() { return Service<IDoreviMultipleGoalsSystem>(); }
    // The goal at index 0 is the main one, which the other four finish, so the first ordinary goal
    // is at 1. It is looked up on each call because a restart or a reset may put another object
    // there.
    static DoreviGoalValue& Wins() { return *Daily().ActiveGoals().at(1); }
    static int Counter(std::string_view condition) {
        return Content::Get<GoalCondition>(condition)->GetGoalConditionValue();
    }
    static std::vector<int> BoardIds() {
        std::vector<int> ids;
        for (const auto& goal : Board().ActiveGoals()) {
            ids.push_back(goal->Id());
        }
        return ids;
    }
    // Sets the goal finished by hand, so its condition plays no part and only the claim is tested.
    template <class System>
    static void FinishAndClaim(System& system, int index) {
        DoreviGoalValue& goal = *system.ActiveGoals().at(index);
        goal.Value.IsFinished = true;
        EXPECT_TRUE(system.ClaimGoal(goal));
    }

    // Runs for a little over a second afterwards so that the goal systems notice the new score.
    void AddScore(int trophies) {
        Account().AddScore(trophies);
        RunSeconds(1.1f);
    }
    void Win(int battles) {
        for (int won = 0; won < battles; ++won) {
            Service<IBattleProgressService>().LogResult(true);
        }
        RunSeconds(1.1f);
    }
};

TEST_F(GoalsTest, GoalsBeginAtArenaOneAndOutlastAFallFromIt) {
    Win(2);
    // Wins before the first arena are not counted, now or later: after two more the value is 2,
    // not 4.
    EXPECT_EQ(Wins().Value.Value, 0);
    EXPECT_THAT(BoardIds(), testing::IsEmpty());
    EXPECT_THAT(Service<IDoreviDailyGoalSystem>().ActiveGoals(), testing::IsEmpty());

    AddScore(40);
    const std::vector<int> board = BoardIds();
    EXPECT_EQ(board.size(), 3u);
    Win(2);
    EXPECT_EQ(Wins().Value.Value, 2);
    // Two wins are not enough. The third, after the fall, makes the goal claimable.
    EXPECT_FALSE(Daily().ClaimGoal(Wins()));

    AddScore(-40);
    Restart();
    // The rest proves nothing unless the player has really dropped out of the arena.
    ASSERT_EQ(Progress().ArenaProgres.ArenaRank, 0);
    Win(1);
    EXPECT_TRUE(Daily().ClaimGoal(Wins()));
    // A claimed goal cannot be claimed a second time.
    EXPECT_FALSE(Daily().ClaimGoal(Wins()));
    EXPECT_EQ(BoardIds(), board);
}

TEST_F(GoalsTest, ASetResetsOnlyWhenAllIsClaimedAndItsIntervalHasPassed) {
    AddScore(40);
    const auto claim = [](std::initializer_list<int> indices) {
        for (const int index : indices) {
            FinishAndClaim(Daily(), index);
        }
    };
    // The main goal at 0 stays unclaimed, which holds the whole set back.
    claim({1, 2, 3, 4});
    Restart(TimeSpan::FromDays(3));
    // Three days are far more than the interval, yet nothing resets while one claim is open.
    EXPECT_TRUE(Wins().Value.IsClaimed);
    EXPECT_TRUE(Daily().ClaimGoal(*Daily().ActiveGoals().front())) << "The other four finish the main one.";
    RunSeconds(1.1f);
    EXPECT_FALSE(Wins().Value.IsClaimed);
    // The reset clears the count of claims in this round, while the full days and the total of 4 +
    // 1 = 5 claims remain.
    EXPECT_EQ(Counter("CountDailyClaims"), 0);
    EXPECT_EQ(Counter("CountFullDays"), 1);
    EXPECT_EQ(Service<IGameStatsTrackingService>().GameStats().DailyQuestsClaimed, 5);

    // The interval counts from the start of the round, not from its last claim.
    Skip(TimeSpan::FromHours(19));
    claim({0, 1, 2, 3, 4});
    RunSeconds(1.1f);
    // The round is complete but waits for its interval: 19 hours have passed, and the hour below
    // makes 20.
    EXPECT_FALSE(Daily().Active());
    Skip(TimeSpan::FromHours(1));
    RunSeconds(1.1f);
    EXPECT_TRUE(Daily().Active());
}

TEST_F(GoalsTest, ASetBegunUnderAClockThatRanAheadResetsWithinItsInterval) {
    Skip(TimeSpan::FromDays(400));
    AddScore(40);
    // The set began 400 days in what is now the future. Counted from there, the wait would last
    // those days as well.
    Restart(TimeSpan::FromDays(-400));
    for (int index = 0; index < 5; ++index) {
        FinishAndClaim(Daily(), index);
    }
    RunSeconds(1.1f);
    EXPECT_FALSE(Daily().Active());
    EXPECT_LE(Daily().TimeToRefresh(), TimeSpan::FromHours(20));
    Restart(TimeSpan::FromHours(20));
    RunSeconds(1.1f);
    EXPECT_TRUE(Daily().Active());
}

TEST_F(GoalsTest, DailyGoalsStartAgainAtFourInTheMorningClaimedOrNot) {
    AddScore(40);
    const auto goals = []() -> auto& { return Service<IDoreviDailyGoalSystem>(); };
    const auto claimed = [&] { return goals().ActiveGoals().front()->Value.IsClaimed; };
    // The timer gives the moment of its end in local time, not a duration.
    const auto untilReset = [&] { return goals().GetTimer().As<ITimer>()->ExpireIn() - Time::LocalNow(); };
    FinishAndClaim(goals(), 0);
    // One minute before the reset the claim has to survive a restart.
    Restart(untilReset() - TimeSpan::FromMinutes(1));
    EXPECT_TRUE(claimed());

    // From 3:59, three days and one hour lead to 4:59, just under an hour after a reset. That is
    // why the time of day is near 5 * 60 minutes and the next reset about 23 hours off.
    Restart(TimeSpan::FromDays(3) + TimeSpan::FromHours(1));
    EXPECT_FALSE(claimed());
    EXPECT_NEAR(Time::LocalNow().TimeOfDay().TotalMinutes(), 5 * 60, 2);
    EXPECT_NEAR(untilReset().TotalMinutes(), 23 * 60, 2);
}

TEST_F(GoalsTest, TheBoardReplacesOneClaimInEachPeriodInTheOrderOfItsSlots) {
    AddScore(40);
    const std::vector<int> before = BoardIds();
    // All three goals get claimed first, so one that is not claimed must be a new one.
    const auto replaced = [&] {
        return std::ranges::count(Board().ActiveGoals(), false, [](const auto& goal) { return goal->Value.IsClaimed; });
    };
    // Claimed from the last slot to the first, to show that replacement follows the slots and not
    // the order of the claims.
    for (const int slot : {2, 1, 0}) {
        FinishAndClaim(Board(), slot);
    }
    Restart(TimeSpan::FromHours(20));
    // The checks fit a period of eight hours, with replacements after 8, 16 and 24. At 20 hours
    // slots 0 and 1 are new and slot 2 still holds its claimed goal.
    EXPECT_EQ(replaced(), 2);
    EXPECT_NE(BoardIds()[0], before[0]);
    EXPECT_EQ(BoardIds()[2], before[2]);
    // This makes 23.9 hours, just before the third replacement, and the next skip makes 24.1.
    Skip(TimeSpan::FromHours(3.9));
    EXPECT_EQ(replaced(), 2);
    Skip(TimeSpan::FromHours(0.2));
    EXPECT_EQ(replaced(), 3);
    RunSeconds(1);
    // With no claimed goal left there is nothing to replace, so the timer stops.
    EXPECT_FALSE(Board().GetTimer()->Running());
}

TEST_F(GoalsTest, ABoardThatLostItsGoalsIsRefilledWithoutDoublesAndRuns) {
    AddScore(40);
    // No record fills the three slots: the first holds an id without a goal, the others only two
    // goals.
    for (const std::vector<int>& stored : {std::vector{9999}, {501, 502}, {501, 502}, {503, 504}, {505, 506}}) {
        Restart({}, [&] {
            GoalSystem record;
            for (const int id : stored) {
                record.Data.push_back({{.Id = id}});
            }
            Store("Goal_Board", record);
        });
        RunSeconds(1.1f);
        const std::vector<int> ids = BoardIds();
        // A set drops doubles, so three entries mean three different goals.
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
        // No record reaches this slot, so its goal comes from the refill and has to be set up like
        // a stored one.
        EXPECT_TRUE(Board().GetActive(2)->Value.Initialised);
    }
}

TEST_F(GoalsTest, TheChainTakesUpNewGoalsAndRepeatsItsRecurringOne) {
    const int last = Content::Get<DoreviGoal>("PathMoreWins")->Id();
    // The record ends with the goal before the last, already finished. The last one is missing
    // from it, as a goal added later would be.
    Restart({}, [&] { Store("Goal_Chain", GoalSystem{last - 1, {{{.Id = last - 1, .IsFinished = true}}}}); });
    const auto& rewards = Heard<RewardsAcquiredEvent>();
    const auto claim = [] { DoreviGoalSystem::Instance()->ProcessNextGoal(*DoreviGoalSystem::GetActiveGoal()); };

    claim();
    // The first claim moved the chain on to a goal that is not finished, so this one must do
    // nothing.
    claim();
    EXPECT_EQ(rewards.size(), 1u) << "The next one is not finished.";
    // Fifty wins finish the last goal, whose claim is then rewarded.
    Progress().BattlesWon += 50;
    claim();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].SourceName, "PathMoreWins");
    EXPECT_EQ(DoreviGoalSystem::GetActiveGoal()->Id(), last);
    // The same goal is active again and counts from zero, although the wins in the progress
    // remain.
    EXPECT_EQ(DoreviGoalSystem::GetActiveGoal()->Value.Value, 0);
}

TEST_F(GoalsTest, AChainWithNothingToRepeatEndsForGood) {
    const Ref<DoreviGoal> last = Content::Get<DoreviGoal>("PathMoreWins");
    Restart({}, [id = last->Id()] { Store("Goal_Chain", GoalSystem{id, {{{.Id = id, .IsFinished = true}}}}); });
    // Has to be cleared before the goal is processed, since it decides whether the goal starts
    // again.
    DoreviGoalSystem::GetActiveGoal()->Goal->IsRecuring = false;
    DoreviGoalSystem::Instance()->ProcessNextGoal(*DoreviGoalSystem::GetActiveGoal());
    Restart();
    RunSeconds(1.1f);
    // The restart must not bring the finished goal back from the record.
    EXPECT_FALSE(DoreviGoalSystem::GetActiveGoal());
}

TEST_F(GoalsTest, ConditionsReadTheStatistics) {
    Restart({}, [] {
        const int footman = IdOf("Footman");
        // The figures are chosen so that a wrong sum shows. Footman 3 and Pikeman 4 make 7 melee
        // units led, and the casts are 5 + 1 = 6 of two kinds. The 40 kills of unit -77 must not
        // count as melee kills, nor the six chests of type -1 as fine ones. Of the two figures for
        // gold, 30 is the one spent.
        Store("Game_Statistics",
              TrackingStatistics{.CurrencySpent = {{"Gems", 7}, {"Gold", 30, 500}},
                                 .UnitsUsed = {{{footman, 3}}, {{IdOf("Pikeman"), 4}}, {{IdOf("Ranger"), 2}}},
                                 .SpellsUsed = {{{9001, 5}}, {{9002, 1}}},
                                 .HerosUsed = {{"Aldric", 9}},
                                 .SpecificUnitsKilled = {{{footman, 2}}, {{-77, 40}}},
                                 .ChestTypesOpened = {{{-1, 6}}}});
    });
    const std::pair<const char*, int> expected[] = {
        {"CountGoldSpent", 30}, {"CountMeleeLed", 7}, {"CountRangedLed", 2},  {"HasLedPikemen", 1},
        {"HasAldricLed", 1},    {"HasCastDart", 0},   {"CountCasts", 6},      {"CountSpellKinds", 2},
        {"CountMeleeKills", 2}, {"CountChests", 6},   {"CountFineChests", 0}, {"CountFactions", 0}};
    for (const auto& [condition, value] : expected) {
        EXPECT_EQ(Counter(condition), value) << condition;
    }
}

TEST_F(GoalsTest, EveryShippedGoalHasItsOwnIdAWorkingConditionAndAReward) {
    AddScore(40);
    std::set<int> ids;
    for (const Ref<DoreviGoal>& goal : Content::All<DoreviGoal>()) {
        SCOPED_TRACE(goal->AssetName());
        // The insertion fails for an id that is already there, and the trace names the second goal
        // that has it.
        EXPECT_TRUE(ids.insert(goal->Id()).second);
        EXPECT_NO_THROW(goal->Condition->GetGoalConditionValue()) << "List it in InitializableScriptableAssets.";
        EXPECT_THAT(goal->DrawRewards(), testing::Not(testing::IsEmpty()));
    }
    // The loop would also pass without any goals, so this makes sure that there were some.
    EXPECT_THAT(ids, testing::Not(testing::IsEmpty()));
}

} // namespace
