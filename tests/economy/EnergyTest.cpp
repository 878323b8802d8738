/*
 * Checks how an energy pool refills over wall-clock time and how plays are paid from it. The
 * refill tests put a record in the store or move the clock, then call Load, which works out the
 * points from the time since the last refresh. Plays go through TryToPlay, which runs the given
 * callback when it lets the play begin.
 */
#include "framework/energy/MonoEnegrySystem.h"
#include "profile/player/ProfileFixture.h"

using namespace Engine;
using namespace Zelkra;

namespace {

constexpr auto Campaign = EnergySystemType::Campaing;

class EnergyTest : public Testing::ProfileFixture {
protected:
    static EnergySystem& Pool() { return *MonoEnegrySystem::GetActive(Campaign); }
};

TEST_F(EnergyTest, LoadingAddsWhatCameInMeanwhile) {
    Pool().MaxValue = 5;
    Pool().RefillInterval = 300;
    // Whole intervals in the time away become points, and the rest is taken off the countdown. 650
    // seconds are two intervals of 300 and 50 over, so 2 becomes 4 and 250 becomes 200. 1200
    // seconds give four points, but the pool stops at 5 with no countdown. The countdown may fall
    // below zero, as in 100 - 200, without a point on loading. A stored countdown longer than the
    // interval is cut to 300.
    const struct {
        float Countdown;
        int Away;
        int Value;
        float CountdownAfter;
    } cases[] = {{250, 650, 4, 200},
                 {250, 1200, 5, 0},
                 {250, 200, 2, 50},
                 {100, 200, 2, -100},
                 // A clock that moved back gives no time, and takes none either.
                 {100, -900, 2, 100},
                 {400, 0, 2, 300},
                 {400, -900, 2, 300}};
    for (const auto& each : cases) {
        // A negative time away puts the last refresh in the future.
        const DateTime left = Time::UtcNow() - TimeSpan::FromSeconds(each.Away);
        Store("EnergySystem_CampaignEnergy", EnergySystemDynamicStats{2, each.Countdown, left.Ticks});
        Pool().Load();
        EXPECT_EQ(Pool().Value(), each.Value) << each.Away;
        EXPECT_FLOAT_EQ(Pool().DynamicStats().TimeForRefreshRemainig, each.CountdownAfter) << each.Away;
    }
}

TEST_F(EnergyTest, AfterTheClockMovedBackAPointComesOneIntervalLater) {
    Pool().MaxValue = 5;
    Pool().RefillInterval = 300;
    Store("EnergySystem_CampaignEnergy", EnergySystemDynamicStats{2, 300, Time::UtcNow().Ticks});
    Time::SkipWallClock(TimeSpan::FromDays(-400));
    Pool().Load();
    // The refresh time has to move back with the clock. Left as it was, it would stay ahead for
    // 400 days and no time would count.
    EXPECT_EQ(Pool().DynamicStats().LastRefresh, Time::UtcNow().Ticks);
    // Stores the corrected time, which the next Load reads.
    MonoEnegrySystem::Save();
    Time::SkipWallClock(TimeSpan::FromSeconds(300));
    Pool().Load();
    // 300 seconds are one interval with nothing over: one point more and a full countdown.
    EXPECT_EQ(Pool().Value(), 3);
    EXPECT_FLOAT_EQ(Pool().DynamicStats().TimeForRefreshRemainig, 300);
}

TEST_F(EnergyTest, TheTimeThatAPoolStoodFullRefillsNothing) {
    Skip(TimeSpan::FromDays(1));
    EXPECT_TRUE(MonoEnegrySystem::TryToPlay(Campaign, 2, {}));
    // If the day before the play counted, this would give the two points back.
    MonoEnegrySystem::Load();
    EXPECT_EQ(Pool().Value(), Pool().MaxValue - 2);
}

TEST_F(EnergyTest, APlayIsPaidRefusedOrFree) {
    int plays = 0;
    const auto play = [&](EnergySystemType type, int cost) {
        return MonoEnegrySystem::TryToPlay(type, cost, [&] { ++plays; });
    };
    // The pool starts full, so one point more than this cannot be paid.
    const int most = Pool().MaxValue;
    EXPECT_FALSE(play(Campaign, most + 1));
    EXPECT_TRUE(play(EnergySystemType::Arena, 99)) << "It has no pool.";
    MonoEnegrySystem::AddEnergy(Campaign, 10);
    EXPECT_TRUE(play(Campaign, most + 1));
    // Added energy may exceed the maximum: most + 10, less the most + 1 just paid, leaves 9.
    EXPECT_EQ(Pool().Value(), 9);

    MonoEnegrySystem::SetUnlimited(Campaign, true);
    EXPECT_TRUE(play(Campaign, 99));
    // An unlimited pool shows its maximum and pays nothing for a play.
    EXPECT_EQ(Pool().Value(), most);
    // The arena, the paid and the unlimited play. The refused one did not run its callback.
    EXPECT_EQ(plays, 3);

    // An exception from the callback does not reach the caller. It is logged, and the play counts
    // as refused.
    EXPECT_FALSE(MonoEnegrySystem::TryToPlay(Campaign, 1, [] { throw Error("no battle"); }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no battle")));
}

} // namespace
