/*
 * Checks the order of turns, the hand-over from one unit to the next, the change of brains during
 * a battle and the ways a battle ends. Units are compared by their index in m_Units, left army
 * first, which is also what AwaitOrders returns once a unit waits for orders. The fixture gathers
 * the results of finished battles in m_Endings, which Start does not empty. Several tests step a
 * few frames into an action and then interfere, so the number of frames decides what is being
 * interrupted.
 */
#include "battle/BattleTest.h"
#include "battle/brains/AiBrains.h"
#include "battle/brains/IPlayerBrain.h"
#include "battle/units/IUnitStack.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Dorevi;
using namespace Engine;
using namespace Testing;

namespace {

class RoundsTest : public BattleTest {
protected:
    // Keeps the order of the queue, so a whole turn order can be compared with a list of numbers.
    std::vector<int> Places(const UnitList& units) const {
        std::vector<int> places;
        for (const Unit& unit : units) {
            places.push_back(IndexOf(m_Units, unit));
        }
        return places;
    }
    void SwitchToComputer(int side) {
        m_Machine->ReplacePlayer(std::make_shared<DoreviSimpleAiPlayerBrain>(nullptr, 0), side);
    }
};

TEST_F(RoundsTest, EquallyFastUnitsAlternateAndTheAlternationCarriesOn) {
    Deploy({{{0, 0}, 5}, {{0, 1}, 7}, {{0, 2}, 5}}, {{{8, 0}, 7}, {{8, 1}, 7}, {{8, 2}, 5}});
    // The argument is the side that opens. Among the units of speed 7, side 1 begins with 3, then
    // comes 1, then 4. As the right side played last, the slower units go on with the left: 0, 5,
    // 2.
    EXPECT_EQ(Places(m_Machine->GetTurnOrder(1)), (std::vector{3, 1, 4, 0, 5, 2}));
    // With side 0 opening, 1 and 3 alternate and 4 follows, as the left has no fast unit
    // remaining. The right has again played last, so the slow ones begin with 0.
    EXPECT_EQ(Places(m_Machine->GetTurnOrder(0)), (std::vector{1, 3, 4, 0, 5, 2}));
}

TEST_F(RoundsTest, WaitingUnitsPlayLastInReverseAndTheOtherSideOpensTheNextRound) {
    Start({{{0, 0}}, {{0, 2}}}, {{{8, 0}}});
    std::vector<int> newPlaces, played;
    m_Machine->UnitPassed.Subscribe([&](UnitPassedParams pass) { newPlaces.push_back(pass.Index); });
    for (const bool waits : {true, true, false, false, false, false}) {
        played.push_back(AwaitOrders());
        // Pass puts the unit off until later in the round, while Skip ends its turn.
        waits ? m_Machine->Pass() : (void)m_Machine->Skip(true, true);
        RunSeconds(0.05f);
        // The next order may only be given once the turn has moved on, or it would be meant for
        // the same unit.
        EXPECT_TRUE(RunUntil([&] { return m_Machine->CurrentPlayingUnit() != m_Units[played.back()]; }));
    }
    // Units 0 and 2 wait, 1 plays, then the waiting ones come in reverse: 2, 0. Side 0 opened this
    // round, so side 1 opens the next with unit 2.
    EXPECT_EQ(played, (std::vector{0, 2, 1, 2, 0, 2}));
    // Places count within the queue of those still to play. Unit 0 goes behind 2 and 1, to index
    // 2; unit 2 then goes behind 1 but ahead of the waiting 0, to index 1.
    EXPECT_EQ(newPlaces, (std::vector{2, 1}));
}

TEST_F(RoundsTest, PassAndSkipAreIgnoredBetweenPlaysAndInMidAttack) {
    Start({{{2, 2}, 5}, {{0, 0}, 4}}, {{{3, 2}}});
    AwaitOrders();
    Strike(m_Units[2]);
    // Two frames bring the battle into the middle of the strike, where Pass and Skip must do
    // nothing.
    Step(2);
    m_Machine->Pass();
    m_Machine->Skip(true, true);
    EXPECT_EQ(AwaitOrders(), 1);
    // The queue leaves out the unit on turn. Had the calls counted, unit 0 would be waiting in it
    // or unit 1 would have lost its turn.
    EXPECT_EQ(Places(m_Machine->CurrentTurnQeueu()), std::vector{2});

    m_Machine->Pass();
    // Calls in each of the frames between two plays. If one of them took effect, it would use up
    // the turn of unit 2.
    for (int frame = 0; frame < 4; ++frame, Step()) {
        m_Machine->Pass();
        m_Machine->Skip(true, true);
    }
    EXPECT_EQ(AwaitOrders(), 2);
    EXPECT_EQ(Places(m_Machine->CurrentTurnQeueu()), std::vector{1});
    // Unit 1 has merely waited, so its movement is still whole.
    EXPECT_EQ(m_Units[1]->MovementPoints(), 4);
}

TEST_F(RoundsTest, OnlyTheUnitOnTurnCanBeFinishedFromOutside) {
    Start({{{0, 0}, 5}, {{0, 2}, 4}}, {{{8, 0}}});
    // Unit 1 is not on turn, so this must leave unit 0 in play.
    m_Machine->UnitFinished(m_Units[1]);
    EXPECT_EQ(AwaitOrders(), 0);
    m_Machine->UnitFinished(m_Units[0]);
    EXPECT_EQ(AwaitOrders(), 1);
    EXPECT_EQ(Places(m_Machine->CurrentTurnQeueu()), std::vector{2});
}

TEST_F(RoundsTest, ANewBrainTakesOverAnIdleUnit) {
    Start({{{2, 2}, 5}}, {{{3, 2}}});
    // No order has been given yet, so the computer takes the whole turn and strikes.
    SwitchToComputer(0);
    Step(2);
    EXPECT_EQ(AwaitOrders(), 1);
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 90);
}

TEST_F(RoundsTest, ANewBrainLetsTheRunningActionFinishAndGetsNoSecondOne) {
    Start({{{0, 2}, 5}}, {{{3, 2}}});
    Tap(2, 2);
    Tap(2, 2);
    // Five frames into the walk to (2, 2). The computer takes over there, but the action is used
    // up, so the enemy beside that cell stays unhurt.
    Step(5);
    SwitchToComputer(0);
    EXPECT_EQ(AwaitOrders(), 1);
    EXPECT_EQ(m_Units[0]->FrontCell(), At(2, 2));
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 100);
}

TEST_F(RoundsTest, ThePlayerTakesBackAUnitThatTheComputerIsWalking) {
    Deploy({{{0, 2}, 5}}, {{{3, 2}}});
    SwitchToComputer(0);
    m_Machine->StartGame();
    ASSERT_TRUE(RunUntil([&] { return m_Units[0]->IsMoving(); }));
    m_Machine->ReplacePlayer(std::make_shared<DoreviHumanPlayerBrain>(), 0);

    // The walk is broken off and the same unit asks the player for orders.
    EXPECT_EQ(AwaitOrders(), 0);
    EXPECT_FALSE(m_Units[0]->IsMoving());
    Strike(m_Units[1]);
    EXPECT_EQ(AwaitOrders(), 1);
    // One strike costs 10, so 90 also shows that the computer's intended attack did not land
    // besides the player's.
    EXPECT_EQ(m_Units[1]->CurrentHealth(), 90);
}

TEST_F(RoundsTest, TheLastDeathEndsTheBattleOnceEvenIfItIsLeftMeanwhile) {
    for (const bool leaves : {false, true}) {
        // Endings of the previous pass would otherwise be counted again.
        m_Endings.clear();
        Start({{.Front = {2, 2}, .Count = 3}}, {{.Front = {3, 2}, .Count = 2, .Health = 10}});
        Strike(m_Units[1]);
        ASSERT_TRUE(RunUntil([&] { return m_Machine->BattleFinished(); }));
        // The battle is decided here but its result is not yet out. Leaving in this gap must
        // neither report a second ending nor turn the victory into a defeat.
        EXPECT_TRUE(m_Endings.empty());
        if (leaves) {
            m_Machine->Cancel();
        }
        RunSeconds(5);

        ASSERT_EQ(m_Endings.size(), 1u);
        EXPECT_TRUE(m_Endings[0].PlayerOneResult.Win);
        EXPECT_FALSE(m_Endings[0].PlayerTwoResult.Win);
        EXPECT_EQ(m_Endings[0].PlayerTwoResult.UnitState.at(0)->Count(), 2);
        // The fallen stack counts as one unit killed, while its entry still gives the 2 creatures
        // it had.
        EXPECT_EQ(m_Endings[0].PlayerTwoResult.GetUnitsKilled(), 1);
    }
}

TEST_F(RoundsTest, NothingOfABattleThatWasLeftReachesItsArmiesOrTheNextBattle) {
    // Leaves the battle after 1, 8, 15 and so on up to 148 frames, to break off the strike at many
    // different moments.
    for (int frames = 1; frames < 150; frames += 7) {
        Start({{.Front = {0, 2}, .Count = 3, .Health = 10}}, {{.Front = {3, 2}, .Count = 5, .Health = 10}});
        Strike(m_Units[1]);
        Step(frames);
        m_Machine->Cancel();
        // Taken before the next Start brings in new armies, so that late changes to the old ones
        // would be noticed.
        const auto left = m_Players[0]->PlayerHero()->GetArmy().at(0),
                   right = m_Players[1]->PlayerHero()->GetArmy().at(0);
        const std::pair counts(left->Count(), right->Count());

        Start({{{0, 0}}}, {{{8, 6}}});
        RunSeconds(3);
        EXPECT_EQ(std::pair(left->Count(), right->Count()), counts) << frames;
        // The new battle is still going, so the last ending belongs to the one that was left,
        // which nobody wins.
        EXPECT_FALSE(m_Endings.back().PlayerOneResult.Win || m_Endings.back().PlayerTwoResult.Win);
        EXPECT_EQ(AwaitOrders(), 0) << frames;
        EXPECT_EQ(m_Machine->CurrentTurn(), 1);
    }
}

TEST_F(RoundsTest, ABattleWithoutOpponentsEndsAtOnce) {
    // Two empty armies end without a winner; against an empty army, the side that has a unit wins.
    Start({}, {});
    RunSeconds(2);
    Start({}, {{{8, 0}}});
    RunSeconds(2);
    ASSERT_EQ(m_Endings.size(), 2u);
    EXPECT_FALSE(m_Endings[0].PlayerOneResult.Win || m_Endings[0].PlayerTwoResult.Win);
    EXPECT_TRUE(m_Endings[1].PlayerTwoResult.Win);
}

TEST_F(RoundsTest, AFaultyPlayIsReportedAndTheBattleGoesOn) {
    struct FaultyBrain : DoreviBasePlayerBrain {
        // Throws at the call itself, before there is a task to wait for. The error must be
        // reported and the turn must pass to unit 1.
        Task<> PlayAsync(Ref<ICombatStateMachine>, CancellationToken) override { throw Error("Broken."); }
    };
    Deploy({{{0, 0}}}, {{{8, 0}}});
    m_Machine->ReplacePlayer(std::make_shared<FaultyBrain>(), 0);
    m_Machine->StartGame();
    EXPECT_EQ(AwaitOrders(), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RoundsTest, ACancelledPlayStartsAgainUntilTheUnitHasFinished) {
    struct CountingBrain final : IPlayerBrain {
        explicit CountingBrain(int& plays) : Plays(plays) {}
        void SetPlayer(int) override {}
        Task<> PlayAsync(Ref<ICombatStateMachine>, CancellationToken) override {
            ++Plays;
            return {};
        }
        bool AwaitsOrders() const override { return false; }
        // A reference to the test's own counter, which must outlive the brain.
        int& Plays;
    };
    Start({{{0, 0}}}, {{{8, 0}}});
    // Both units are equally fast, so the player is picked by whose unit is on turn.
    const auto& player = m_Players[AwaitOrders() == 0 ? 0 : 1];
    int plays = 0;
    player->SwapBrain(m_Machine, std::make_shared<CountingBrain>(plays));
    // Swapping the brain starts no play by itself, and neither does a play that was not cancelled;
    // a cancelled one is played again, once.
    for (const auto [cancelled, expected] : {std::pair(false, 0), {true, 1}}) {
        EXPECT_TRUE(player->RestartIfCancelled(m_Machine, cancelled, {}).IsDone());
        EXPECT_EQ(plays, expected) << cancelled;
    }
    (void)m_Machine->CurrentPlayingUnit()->OnUnitFinished(false);
    // The unit has finished by now, so even a cancelled play is not repeated and the count stays
    // at 1.
    EXPECT_TRUE(player->RestartIfCancelled(m_Machine, true, {}).IsDone());
    EXPECT_EQ(plays, 1);
}

} // namespace
