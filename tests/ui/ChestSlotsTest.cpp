/*
 * Chests are put into the four slots through the event of a won chest, tapped to unlock or open,
 * and followed through states, prices and rewards. Skips and restarts move the clock, so the waits
 * run both during play and between two sessions. One chest unlocks at a time: while it does, other
 * filled slots are Locked, and they become ReadyForUnlock when it is done. The last test writes
 * saved records itself to see how they load.
 */
#include "economy/RewardEvents.h"
#include "economy/chests/IRewardChestService.h"
#include "engine/canvas/Text.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/storage/LocalStore.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "support/GameTest.h"
#include "ui/rewards/DoreviChestSlotPanel.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

using enum ChestSlotState;
using States = std::vector<ChestSlotState>;

class ChestSlotsTest : public Testing::GameTest {
protected:
    // The cast to a reference throws if the service is another kind of panel, so a wrong setup
    // fails at once.
    static DoreviChestSlotPanel& Row() { return dynamic_cast<DoreviChestSlotPanel&>(Service<ChestSlotPanel>()); }
    static void Add(const char* chest) {
        Trigger(RewardChestAccuiredEvent{.Chest = Content::Get<DoreviRewardChest>(chest)->Chest});
    }
    static void Tap(int slot) { Row().GetSlot(slot)->Chest->OnClick(); }
    static int Price(int slot) { return Row().GetSlot(slot)->SpeedUpCost; }
    static States SlotStates() {
        States states;
        // GetSlot gives an empty result past the last slot, which ends the loop without a fixed
        // number.
        for (int index = 0; Row().GetSlot(index); ++index) {
            states.push_back(Row().GetSlot(index)->State());
        }
        return states;
    }
    /// Starts again with only that record of the slots.
    void RestartWith(const std::string& key, const std::string& record) {
        Restart({}, [&] {
            // The deletion comes first because the key may be this very one; the other way round,
            // the new record would be erased.
            Platform::LocalStore::Get().DeleteKey("Chest_Slots");
            Platform::LocalStore::Get().SetString(key, record);
        });
    }
};

TEST_F(ChestSlotsTest, AWonChestUnlocksAcrossRestartsAndOpensAtTheRankOfThatDay) {
    Service<IBattleProgressService>().SetMigratedRank(1);
    const RewardChest won = Service<IRewardChestService>().GetBattleChest(Service<IBattleProgressService>())->Chest;
    const TimeSpan wait = won.Type->UnlockTime.TimeSpan();
    Trigger(RewardChestAccuiredEvent{.Chest = won});
    Add("SilverChest");
    Restart();
    EXPECT_EQ(SlotStates(), (States{ReadyForUnlock, ReadyForUnlock, Empty, Empty}));

    Tap(0);
    // The timer is saved under this exact spelling, and a saved wait can only be found again under
    // the same key.
    EXPECT_NE(Platform::LocalStore::Get().GetString("Timers").find("CHestSlot_0"), std::string::npos);
    // The wait goes on while the game is closed. One minute before its end the chest is still
    // Unlocking and holds the second one back.
    Restart(wait - TimeSpan::FromMinutes(1));
    EXPECT_EQ(SlotStates(), (States{Unlocking, Locked, Empty, Empty}));
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_EQ(SlotStates(), (States{Unlocked, ReadyForUnlock, Empty, Empty}));

    // The chest was won at rank 1, but the reward is measured against the range of rank 8, the
    // rank on the day it opens.
    Service<IBattleProgressService>().Progress().ArenaProgres.ArenaRank = 8;
    const Ref<GameCurrency> gold = Content::Get<GameCurrency>("Gold");
    const Vector2Int range =
        Service<IRewardChestService>().GetDoreviChest(won.Id)->RankRewards.GetRankRewards(8).GetCurrencyRangeValue(
            gold);
    const auto& acquired = Heard<RewardsAcquiredEvent>();
    Tap(0);
    // The first tap empties the slot, so the second must not give the reward again.
    Tap(0);
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].Source, RewardSource::Chest);
    EXPECT_EQ(acquired[0].SourceId, won.Id);
    EXPECT_GE(acquired[0].Rewards.at(0)->Amount, range.x);
    Restart();
    EXPECT_EQ(SlotStates(), (States{Empty, ReadyForUnlock, Empty, Empty}));
}

TEST_F(ChestSlotsTest, AChestDropsInHopsWhileItUnlocksAndRestsOtherwise) {
    Service<IPlayerSettingsService>().SetGDPRAgree(true);
    Restart();
    RunSeconds(1);
    Add("SilverChest");
    const Ref<MonoChest> chest = Row().GetSlot(0)->Chest;
    // Runs 100 frames and keeps the largest distance from zero, up or down, so a single hop within
    // them is not missed.
    const auto highest = [&](const char* part) {
        float height = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            height = std::max(height, std::abs(chest->GetTransform()->Find(part)->LocalPosition().y));
        }
        return height;
    };
    EXPECT_EQ(highest("Drop"), 0);
    Row().AnimateNewChest(chest->Chest);
    EXPECT_NEAR(highest("Drop"), 150, 5);
    // The drop plays once: the next 100 frames show no movement.
    EXPECT_EQ(highest("Drop"), 0);

    Tap(0);
    EXPECT_NEAR(highest("Drop/Picture"), 10, 0.1f);
    // A few more frames run before the day is skipped, and the picture must then be back at zero
    // rather than stay where a hop had taken it.
    Step(5);
    Skip(TimeSpan::FromDays(1));
    EXPECT_EQ(highest("Drop/Picture"), 0);
}

TEST_F(ChestSlotsTest, ThePriceFallsUntilATapIsEnough) {
    const auto& acquired = Heard<RewardsAcquiredEvent>();
    Add("GoldenChest");
    Tap(0);
    EXPECT_EQ(Price(0), 19);
    Skip(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Price(0), 17);
    // With 169 minutes and a second gone the price is down to 1, yet a tap still opens nothing.
    // Only after one more minute does a tap open the chest without payment.
    Skip(TimeSpan::FromMinutes(169));
    EXPECT_EQ(Price(0), 1);
    Tap(0);
    EXPECT_TRUE(acquired.empty());
    Skip(TimeSpan::FromMinutes(1));
    Tap(0);
    EXPECT_EQ(acquired.size(), 1u);
}

TEST_F(ChestSlotsTest, AnUnlockBegunUnderAClockThatRanAheadStartsAgainFromItsWholeWait) {
    const auto shown = [] { return Row().GetSlot(0)->GetTransform()->Find("Time")->GetComponent<Text>()->PlainText(); };
    Skip(TimeSpan::FromDays(400));
    Add("SilverChest");
    Tap(0);
    // The saved start now lies 400 days ahead of the clock. The wait begins again at its full
    // hour, instead of lasting those days as well.
    Restart(TimeSpan::FromDays(-400));
    EXPECT_EQ(SlotStates(), (States{Unlocking, Empty, Empty, Empty}));
    EXPECT_EQ(shown(), "59m 59s");
    EXPECT_EQ(Price(0), 5);
    Skip(TimeSpan::FromMinutes(59));
    EXPECT_EQ(SlotStates(), (States{Unlocking, Empty, Empty, Empty}));
    Skip(TimeSpan::FromMinutes(1));
    EXPECT_EQ(SlotStates(), (States{Unlocked, Empty, Empty, Empty}));
}

TEST_F(ChestSlotsTest, APaidChestOpensOnceAndAFifthFindsNoSlot) {
    const auto& acquired = Heard<RewardsAcquiredEvent>();
    for (int count = 0; count < 5; ++count) {
        // Slots are free for counts 0 to 3. The fifth chest is still sent, and must not push out
        // one of the four.
        EXPECT_EQ(Service<IDoreviChestSlotsService>().IsChestSlotAvailable(), count < 4);
        Add("SilverChest");
    }
    Tap(0);
    Row().OpenPaidChest(Row().GetSlot(2));
    // The second call finds the slot already empty and gives no second reward.
    Row().OpenPaidChest(Row().GetSlot(2));
    EXPECT_EQ(acquired.size(), 1u);
    EXPECT_EQ(SlotStates(), (States{Unlocking, Locked, Empty, Locked}));
}

TEST_F(ChestSlotsTest, TheTimerOfACollectedChestDoesNotTouchTheNext) {
    for (const bool startsAtOnce : {false, true}) {
        Add("WoodenChest");
        Tap(0);
        // Only the wall clock moves here, so the first chest's wait is over, but the chest is
        // opened and its slot refilled before the next Skip.
        Time::SkipWallClock(TimeSpan::FromHours(1));
        Row().OpenPaidChest(Row().GetSlot(0));
        Add("GoldenChest");
        if (startsAtOnce) {
            Tap(0);
        }
        Skip(TimeSpan::FromSeconds(1));
        // A timer left over from the first chest would show the golden one as Unlocked. It waits
        // at 19, or has just begun and costs 17.
        EXPECT_EQ(SlotStates()[0], startsAtOnce ? Unlocking : ReadyForUnlock);
        EXPECT_EQ(Price(0), startsAtOnce ? 17 : 19);
        Row().OpenPaidChest(Row().GetSlot(0));
    }
}

TEST_F(ChestSlotsTest, OddAndOlderRecordsLoad) {
    RestartWith("Chest_Slots", R"({"SlotData":[{"ChestId":9999,"State":5},{"ChestId":102,"State":4},
        {"ChestId":103,"State":4},{"ChestId":101,"State":5},{"ChestId":101,"State":5}]})");
    // The unknown chest 9999 leaves its slot empty. Of two chests saved with state 4 only the
    // first goes on unlocking, and the fifth entry has no slot.
    EXPECT_EQ(SlotStates(), (States{Empty, Unlocking, Locked, Unlocked}));

    RestartWith("ChestSlots", R"({"SlotData":[{"ChestId":3,"Active":true},{"ChestId":1,"IsEmpty":true},
        {"ChestId":77},{"ChestId":2},{"ChestId":2}]})");
    EXPECT_EQ(SlotStates(), (States{Unlocked, Empty, Empty, ReadyForUnlock}));
    // Chest 3 of the older record is loaded as 103.
    EXPECT_EQ(Row().GetSlot(0)->Chest->Chest.Id, 103);
}

} // namespace
