/*
 * Drives the timers manager through ticks, pauses, cancels, clock changes and restarts, and
 * compares the reports of its timers in their exact order. The storage outlives the contexts, so a
 * new launch finds what the last one stored. A timer is bound to the manager it was made with:
 * after CloseFor or Launch a test has to call Make again and take the stored timer up with Start
 * or StartExisting. TickAfter moves the clock, runs one update and hands over the reports gathered
 * since its last call.
 */
#include "framework/timers/BasicManagedTimer.h"
#include "support/EngineTest.h"
#include "support/MemoryPersistence.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;

namespace {

class TimersManagerTest : public Testing::EngineTest {
protected:
    TimersManagerTest() { Launch(); }

    void Launch() {
        m_Context = std::make_shared<Testing::TestContext>();
        Testing::AddPersistence(*m_Context, m_Storage);
        m_Timers = Testing::AddTimers(*m_Context);
        m_Context->BringUp();
    }
    // The old manager is shut down before the clock moves, so the jump is first seen by the new
    // one.
    void CloseFor(TimeSpan span) {
        m_Context->Manager.Deinitialize();
        Time::SkipWallClock(span);
        Launch();
    }
    /// What the timers report, in whole minutes, in the tick that comes after that long.
    std::vector<std::string> TickAfter(double minutes) {
        Time::SkipWallClock(TimeSpan::FromMinutes(minutes));
        Step(7);
        m_Context->Manager.OnUpdate();
        // Empties the list as it returns it, so a tick's reports don't turn up in the next one.
        return std::exchange(m_Reports, {});
    }
    std::shared_ptr<BasicManagedTimer> Make(std::string id) {
        const auto report = [this, id](const char* what) {
            // Copies what and id, since the handler outlives the call that made it. Rounding to
            // minutes hides the short time that the steps take.
            return [=, this](Ref<ITimer>, TimeSpan span) {
                m_Reports.push_back(Format("{0} {1} {2}", id, what, RoundToInt(span.TotalMinutes())));
            };
        };
        const auto timer = std::make_shared<BasicManagedTimer>(id, m_Timers);
        timer->OnRemainingTimeUpdate.Subscribe(report("left"));
        timer->OnTimerExpired.Subscribe(report("over"));
        timer->OnTimerCanceled.Subscribe([this, id] { m_Reports.push_back(id + " canceled"); });
        return timer;
    }

    const TimeSpan m_Five = TimeSpan::FromMinutes(5);
    // Set before the constructor's body runs, because Launch already needs it there.
    std::shared_ptr<Testing::MemoryStorage> m_Storage = std::make_shared<Testing::MemoryStorage>();
    std::shared_ptr<Testing::TestContext> m_Context;
    Ref<ITimersManager> m_Timers;
    std::vector<std::string> m_Reports;
};

TEST_F(TimersManagerTest, RunsOnWhileClosedAndUnclaimed) {
    // Start returns whether it took up a stored timer. Here there is none, so it begins a new one
    // and returns false.
    EXPECT_FALSE(Make("a")->Start(m_Five));
    EXPECT_THAT(TickAfter(2), ElementsAre("a left 3"));
    CloseFor(TimeSpan::FromMinutes(28));
    // The timer is over by now, but nobody has claimed it, so it is kept and reports nothing.
    EXPECT_THAT(TickAfter(0), ElementsAre());
    CloseFor(TimeSpan::FromMinutes(30));

    // The stored timer wins and the day asked for is ignored. 2 + 28 + 30 minutes make 60, which
    // is 55 past the five.
    EXPECT_TRUE(Make("a")->Start(TimeSpan::FromDays(1)));
    EXPECT_THAT(TickAfter(0), ElementsAre("a left 0", "a over 55"));
    EXPECT_THAT(TickAfter(1), ElementsAre());
    CloseFor({});
    // Once its expiry has been reported the timer leaves the record, so a later launch finds
    // nothing.
    EXPECT_FALSE(Make("a")->StartExisting());
}

TEST_F(TimersManagerTest, AClockThatMovedBackBeforeItsStartRestartsATimerFromItsWholeLength) {
    Time::SkipWallClock(TimeSpan::FromDays(400));
    Make("chest")->StartNew(TimeSpan::FromHours(1));
    EXPECT_THAT(TickAfter(0), ElementsAre("chest left 60"));
    CloseFor(TimeSpan::FromDays(-400));

    // Taken back under the clock of today, it ends an hour from now, and is stored so at once.
    const auto chest = Make("chest");
    ASSERT_TRUE(chest->StartExisting());
    EXPECT_EQ(chest->StartedTime(), Time::LocalNow());
    EXPECT_EQ(chest->ExpireIn(), Time::LocalNow() + TimeSpan::FromHours(1));
    const auto stored = Json::Read<TimeComponentsCollection>(m_Storage->Texts["Timers"]).TimeComponents;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ExpireIn, chest->ExpireIn());
    EXPECT_THAT(TickAfter(0), ElementsAre("chest left 60"));
    EXPECT_THAT(TickAfter(30), ElementsAre("chest left 30"));

    // A clock that moves back within its run gives the time back, up to the whole length and no further.
    EXPECT_THAT(TickAfter(-10), ElementsAre("chest left 40"));
    EXPECT_THAT(TickAfter(-1000), ElementsAre("chest left 60"));
    // The start moved back along with the cap, so 59 minutes closed leave 1 of the 60.
    CloseFor(TimeSpan::FromMinutes(59));
    ASSERT_TRUE(Make("chest")->StartExisting());
    EXPECT_THAT(TickAfter(0), ElementsAre("chest left 1"));
    EXPECT_THAT(TickAfter(2), ElementsAre("chest left 0", "chest over 1"));
}

TEST_F(TimersManagerTest, APauseCoversTheTimeThatTheGameWasClosed) {
    auto timer = Make("a");
    timer->StartNew(m_Five);
    // Uses up one minute and drops its report, which leaves four for the pause to keep.
    TickAfter(1);
    m_Timers->PauseTimer(*timer);
    CloseFor(TimeSpan::FromDays(1));

    timer = Make("a");
    ASSERT_TRUE(timer->StartExisting());
    // Claimed but still paused: neither the day nor these ten minutes count, and no time left is
    // reported.
    EXPECT_THAT(TickAfter(10), ElementsAre());
    EXPECT_TRUE(m_Timers->ResumeTimer(*timer));
    EXPECT_FALSE(m_Timers->ResumeTimer(*timer));
    EXPECT_THAT(TickAfter(0), ElementsAre("a left 4"));
    // Resuming moves start and end by the same span, so the length stays five minutes.
    EXPECT_EQ(timer->ExpireIn() - timer->StartedTime(), m_Five);
}

TEST_F(TimersManagerTest, UpdatesThenExpiresThenCancelsAndARestartAnnulsBoth) {
    const auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    c->StartNew(m_Five * 2);
    d->StartNew(m_Five * 2);
    a->StartNew(m_Five);
    b->StartNew(m_Five);
    c->Cancel();
    d->Cancel();
    // Runs in the middle of the tick, when b is due to expire and d to be canceled. Starting them
    // anew has to undo both, so neither "b over" nor "d canceled" is reported.
    a->OnTimerExpired.Subscribe([&] {
        for (const auto& timer : {a, b, d}) {
            timer->StartNew(m_Five);
        }
    });
    // A cancel is carried out in the next tick; until then the timer counts as running and still
    // gets its update.
    EXPECT_TRUE(c->Running());

    EXPECT_THAT(TickAfter(6), ElementsAre("c left 4", "d left 4", "a left 0", "b left 0", "a over 1", "c canceled"));
    // d has 4 left and not 3, which its first ten minutes would give after seven. b and d kept
    // their places in the order, while a had expired and joins at the end.
    EXPECT_THAT(TickAfter(1), ElementsAre("d left 4", "b left 4", "a left 4"));
}

TEST_F(TimersManagerTest, AThrowingOwnerHoldsUpNoOtherTimer) {
    const auto a = Make("a");
    a->OnTimerExpired.Subscribe([] { throw Error("broken"); });
    a->StartNew(m_Five);
    // The test keeps no pointer to b, and its reports are expected all the same.
    Make("b")->StartNew(m_Five);
    EXPECT_THAT(TickAfter(5), ElementsAre("a left 0", "b left 0", "a over 0", "b over 0"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TimersManagerTest, SkipsOnlyTheDuplicateOfAStoredId) {
    Make("a")->StartNew(m_Five);
    Make("b")->StartNew(m_Five);
    m_Context->Manager.Deinitialize();
    auto stored = Json::Read<TimeComponentsCollection>(m_Storage->Texts["Timers"]).TimeComponents;
    // Put between a and b, so that loading has to go on past the duplicate to reach b.
    stored.insert(stored.begin() + 1, {.Id = "a", .UniqueId = stored[0].UniqueId});
    m_Storage->Texts["Timers"] = Json::Write(TimeComponentsCollection{stored});
    Launch();

    Make("a")->StartExisting();
    Make("b")->StartExisting();
    EXPECT_THAT(TickAfter(1), ElementsAre("a left 4", "b left 4"));
}

TEST_F(TimersManagerTest, BeforeItHasStartedItRefusesTimersAndLeavesTheRecordAlone) {
    m_Storage->Texts["Timers"] = "untouched";
    m_Context = std::make_shared<Testing::TestContext>();
    Testing::AddPersistence(*m_Context, m_Storage);
    m_Timers = Testing::AddTimers(*m_Context);
    // Initialize without the rest of BringUp leaves the manager short of its start, with the
    // record not yet read.
    m_Context->Manager.Initialize();

    EXPECT_THROW(Make("a")->StartExisting(), Error);
    EXPECT_THROW(Make("a")->StartNew(m_Five), Error);
    // Shutting down in this state must not write an empty list over the record.
    m_Context->Manager.Deinitialize();
    EXPECT_EQ(m_Storage->Texts["Timers"], "untouched");
}

} // namespace
