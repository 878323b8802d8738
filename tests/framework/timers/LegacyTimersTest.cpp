/*
 * Checks two kinds of timer against jumps of the wall clock and restarts of the game. The first is
 * a component that keeps its own record under its SaveId; the second is a managed timer run by
 * TimedComponentsManager, whose record passes from one context to the next through a shared
 * storage. Short runs of engine time follow the clock jumps, so that the timers get to notice
 * them.
 */
#include "framework/persistence/local/LocalStorage.h"
#include "framework/timers/BasicManagedTimer.h"
#include "framework/timers/legacy/TimedComponent.h"
#include "framework/timers/legacy/TimedComponentsManager.h"
#include "support/EngineTest.h"
#include "support/MemoryPersistence.h"

using namespace Engine;
using namespace Zelkra;

namespace {

using LegacyTimersTest = Testing::EngineTest;

TEST_F(LegacyTimersTest, ATimedComponentFiresOncePerResetAcrossRestarts) {
    int fired = 0;
    const auto spawn = [&] {
        const auto timed =
            Spawn<TimedDelegateComponent>("TimedDelegateComponent: {SaveId: Gift, RewardInterval: 1d, CheckEvery: 1s}");
        timed->OnTimerExpired.Subscribe([&] { ++fired; });
        return timed;
    };
    // Gives the running total, not the firings of this call. Three seconds leave room for the
    // check that comes once a second.
    const auto firedAfter = [&](double hours) {
        Time::SkipWallClock(TimeSpan::FromHours(hours));
        RunSeconds(3);
        return fired;
    };
    // The record can't be parsed. It costs one error, and the component still starts a full
    // interval, as the hours below show.
    PersistenceService::SetString("Gift", "{damaged");
    spawn();
    EXPECT_EQ(TakeErrors().size(), 1u);
    Relaunch(TimeSpan::FromHours(20));
    const auto timed = spawn();
    // 20 hours closed and 3 more make 23, short of the day; one more hour completes it. The 48
    // hours after that add nothing, because a new interval starts with ResetTime.
    EXPECT_EQ(firedAfter(3), 0);
    EXPECT_EQ(firedAfter(1), 1);
    EXPECT_EQ(firedAfter(48), 1);
    timed->ResetTime();
    EXPECT_EQ(firedAfter(24), 2);
}

TEST_F(LegacyTimersTest, TheComponentManagerStoresPausesAndForgetsEndedTimers) {
    const auto storage = std::make_shared<Testing::MemoryStorage>();
    const auto timerOf = [](const char* id) {
        return std::make_shared<BasicManagedTimer>(id, TimedComponentsManager::Instance());
    };
    {
        Testing::TestContext context;
        Testing::AddPersistence(context, storage);
        timerOf("Gate")->StartNew(TimeSpan::FromHours(2));
        timerOf("Well")->StartNew(TimeSpan::FromHours(9));
        // The first running timer is Gate, which was started first. Its two hours stand still
        // through the five hours closed.
        TimedComponentsManager::Instance()->PauseTimer(*TimedComponentsManager::Instance()->GetRunningComponents()[0]);
        TimedComponentsManager::Instance()->Save();
    }
    Relaunch(TimeSpan::FromHours(5));
    Testing::TestContext context;
    Testing::AddPersistence(context, storage);
    const auto manager = TimedComponentsManager::Instance();
    const auto tickAfter = [&](double hours) {
        Time::SkipWallClock(TimeSpan::FromHours(hours));
        RunSeconds(0.2f);
        manager->OnUpdate();
    };
    const auto gate = timerOf("Gate");
    const auto well = timerOf("Well");
    int expiries = 0;
    gate->OnTimerExpired.Subscribe([&] { ++expiries; });
    EXPECT_TRUE(gate->StartExisting() && well->StartExisting());
    // A timer that has been taken up already can't be taken up again.
    EXPECT_FALSE(gate->StartExisting());
    EXPECT_TRUE(manager->ResumeTimer(*gate));
    well->Cancel();
    // Gate counts from its resumption: one of its two hours is over here, and the second tick ends
    // it.
    tickAfter(1);
    EXPECT_EQ(std::tuple(gate->Running(), well->Running(), expiries), std::tuple(true, false, 0));
    tickAfter(1);
    EXPECT_EQ(expiries, 1);
    // One timer expired and the other was canceled, so neither may be left in the record.
    EXPECT_TRUE(manager->OnSave()->TimeComponents.empty());
}

} // namespace
