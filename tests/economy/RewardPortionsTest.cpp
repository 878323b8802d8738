/*
 * Checks three kinds of rewards that become claimable after a wait: the daily ones in sequence,
 * the set of videos and the videos in the shop. A test claims portions, moves the clock with Skip
 * or Restart and reads the flags of the portions. Some tests write raw records to the local store
 * during a restart to see how the services recover. Claims and waits are stored apart, so one can
 * be present without the other.
 */
#include "economy/rewards/portions/ShopVideoRewardsManager.h"
#include "economy/rewards/portions/TimedRewardsManger.h"
#include "economy/rewards/portions/VideoRewardPortionManager.h"
#include "platform/storage/LocalStore.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

// Chests that occur twice count once, so a size of 3 means that all three portions differ.
template <class List>
std::set<int> ChestIds(const List& portions) {
    std::set<int> ids;
    for (const auto& portion : portions) {
        ids.insert(portion->RewardId);
    }
    return ids;
}

class RewardPortionsTest : public Testing::GameTest {
protected:
    static ITimedRewardsManager& Daily() { return Service<ITimedRewardsManager>(); }
    static IVideoRewardPortionManager& Videos() { return Service<IVideoRewardPortionManager>(); }
    static IShopVideoRewardsService& Shop() { return Service<IShopVideoRewardsService>(); }

    /// A letter for each daily portion: x if claimed, ! if claimable, . if still to come.
    static std::string DailyMarks() {
        std::string marks;
        for (const auto& portion : Daily().Portions()) {
            // Claimed is asked first because a claimed portion can be expired too. Expired means
            // that its wait is over.
            marks += portion->Claimed ? 'x' : portion->Expired ? '!' : '.';
        }
        return marks;
    }
    // Writes the record during the restart so that the game that starts reads it.
    void RestartWith(const std::string& key, const std::string& record) {
        Restart({}, [&] { Platform::LocalStore::Get().SetString(key, record); });
    }
};

TEST_F(RewardPortionsTest, DailyRewardsComeOneAfterAnotherAcrossRestarts) {
    const std::set<int> chests = ChestIds(Daily().Portions());
    EXPECT_EQ(chests.size(), 3u);
    EXPECT_EQ(DailyMarks(), "!..");
    Daily().ClaimPortion(*Daily().Portions()[0]);
    // Claiming the same portion again must change nothing, neither the marks nor the wait.
    Daily().ClaimPortion(*Daily().Portions()[0]);
    Restart(Hours(2));
    EXPECT_EQ(DailyMarks(), "x..");
    // The wait is three hours, of which two have passed.
    EXPECT_NEAR(Daily().GetTimeToNextReward().TotalHours(), 1, 0.01);
    Restart(Hours(30));
    // However long the player is away, only one portion opens. The wait for the third begins when
    // the second is claimed.
    EXPECT_EQ(DailyMarks(), "x!.");
    EXPECT_EQ(ChestIds(Daily().Portions()), chests);

    Daily().ClaimPortion(*Daily().GetActive());
    Skip(Hours(3));
    Daily().ClaimPortion(*Daily().GetActive());
    // The next set comes 12 hours after the last claim, so after 11 there is nothing active.
    Restart(Hours(11));
    EXPECT_EQ(DailyMarks(), "xxx");
    EXPECT_FALSE(Daily().GetActive());
    Skip(Hours(1));
    EXPECT_EQ(DailyMarks(), "!..");
}

TEST_F(RewardPortionsTest, DailyWaitsBegunUnderAClockThatRanAheadLastNoLongerThanTheirInterval) {
    const TimeSpan ahead = TimeSpan::FromDays(400);
    Skip(ahead);
    Daily().ClaimPortion(*Daily().GetActive());
    Restart(-ahead);
    EXPECT_EQ(DailyMarks(), "x..");
    // The stored end of the wait lies 400 days off. It is cut to the full three hours, counted
    // from the restart.
    EXPECT_NEAR(Daily().GetTimeToNextReward().TotalHours(), 3, 0.01);
    Restart(Hours(3));
    EXPECT_EQ(DailyMarks(), "x!.");

    // The wait for the next set.
    Daily().ClaimPortion(*Daily().GetActive());
    Skip(Hours(3));
    // The clock runs ahead only after the usual wait, so that this time the last claim falls in
    // the future. The wait for the next set is then cut to 12 hours.
    Skip(ahead);
    Daily().ClaimPortion(*Daily().GetActive());
    Restart(-ahead);
    EXPECT_EQ(DailyMarks(), "xxx");
    Restart(Hours(12));
    EXPECT_EQ(DailyMarks(), "!..");
}

TEST_F(RewardPortionsTest, AClaimIsStoredTogetherWithItsWait) {
    // Searches the stored text for the timer's name. No restart or save comes between claim and
    // check, so the claim itself must have stored the wait.
    const auto isStored = [](std::string_view timer) {
        return Platform::LocalStore::Get().GetString("Timers").find(timer) != std::string::npos;
    };
    Daily().ClaimPortion(*Daily().GetActive());
    EXPECT_TRUE(isStored("RewardPortion_1"));
    for (const auto& portion : Videos().Portions()) {
        // Checked before each claim: the wait for a new set begins only with the last one.
        EXPECT_FALSE(isStored(Videos().GetTimer()->Identification()));
        Videos().ClaimPortion(*portion);
    }
    EXPECT_TRUE(isStored(Videos().GetTimer()->Identification()));
}

TEST_F(RewardPortionsTest, DailyRewardsRecoverFromOddRecords) {
    // The wait for the next set is not stored.
    RestartWith("Daily_Rewards", R"({"ActivePortion":-1,"Portions":[{"Index":0,"RewardId":401,"Claimed":true}]})");
    // With no active portion and no wait to end, a new set has to begin at once.
    EXPECT_EQ(DailyMarks(), "!..");

    // The active portion was claimed, and the next has an unknown chest.
    RestartWith("Daily_Rewards", R"({"ActivePortion":1,"Portions":[{"Index":0,"RewardId":401,"Claimed":true},
        {"Index":1,"RewardId":402,"Claimed":true,"Expired":true},{"Index":2,"RewardId":9999}]})");
    Skip(Hours(3));
    EXPECT_EQ(DailyMarks(), "xx!");
    // The unknown chest is replaced by one with a higher id than the two already claimed.
    EXPECT_GT(Daily().GetActive()->Reward()->Id(), 402);
}

TEST_F(RewardPortionsTest, TheVideoSetIsRenewedOnlyAfterItsLastClaim) {
    const auto claimed = [] { return std::ranges::count(Videos().Portions(), true, &RewardPortion::Claimed); };
    Videos().ClaimPortion(*Videos().Portions().at(2));
    Videos().ClaimPortion(*Videos().Portions().at(0));
    // One portion is left, so even 100 hours do not renew the set and no timer runs.
    Restart(Hours(100));
    EXPECT_EQ(claimed(), 2);
    EXPECT_FALSE(Videos().GetTimer()->Running());

    Videos().ClaimPortion(*Videos().Portions().at(1));
    // One hour short of the 20 that the set waits after its last claim.
    Restart(Hours(19));
    EXPECT_EQ(claimed(), 3);
    Skip(Hours(1));
    EXPECT_EQ(claimed(), 0);
    EXPECT_EQ(ChestIds(Videos().Portions()).size(), 3u);
    EXPECT_FALSE(Videos().GetTimer()->Running());
}

TEST_F(RewardPortionsTest, AShopVideoComesBackAfterItsWait) {
    // Moves the claim away from the start of the game, so a wait counted from the start would be
    // over too early.
    Skip(Hours(5));
    Shop().ClaimPortion(*Shop().GemsRewardPortion());
    Restart(Hours(7));
    // Seven of eight hours have passed since the claim. The chest video has its own wait and stays
    // claimable.
    EXPECT_FALSE(Shop().GemsRewardPortion()->Expired);
    EXPECT_TRUE(Shop().ChestRewardPortion()->Expired);

    std::vector<int> available;
    // Subscribed after the restart, just before the last hour, so the list shows that one portion
    // and no other is announced.
    Shop().OnVideoRewardAvaliable.Subscribe([&](auto portion) { available.push_back(portion->Index); });
    Skip(Hours(1));
    EXPECT_EQ(available, std::vector{1});
    EXPECT_FALSE(Shop().GemsRewardPortion()->Claimed);
}

TEST_F(RewardPortionsTest, ShopVideosRecoverFromALostWaitAndChangedDefinitions) {
    // Index 7 matches none of the three portions, and two of those are missing from the record.
    RestartWith("Shop_Video_Rewards", R"({"Portions":[{"Index":7},{"Index":1,"Claimed":true}]})");
    // Without its timer the claimed portion has no wait that could end, so it has to become
    // claimable at once.
    Restart({}, [] { Platform::LocalStore::Get().DeleteKey("Timers"); });
    for (const auto& portion : {Shop().ChestRewardPortion(), Shop().GemsRewardPortion(), Shop().CoinsRewardPortion()}) {
        EXPECT_TRUE(portion->Expired);
    }
}

} // namespace
