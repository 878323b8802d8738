/*
 * Checks when tasks resume, how they end, and who gets their errors, and at the end how an event
 * treats handlers that change while it is raised. Frames are driven by Step, RunSeconds or Await.
 * NoteAfter records a number when its wait is over, so the list of notes shows the order in which
 * waiters resumed.
 */
#include "support/EngineTest.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using TaskTest = Testing::EngineTest;

// Runs at once up to the first wait that is not yet done. The task is taken by value and so lives
// as long as the coroutine, but the list belongs to the caller and must outlive it.
Task<> NoteAfter(Task<> wait, std::vector<int>* notes, int note) {
    co_await wait;
    notes->push_back(note);
}

// Needs no co_return, since it leaves by throwing once the wait is over.
Task<int> FailAfter(Task<> wait) {
    co_await wait;
    throw Error("tripped");
}

TEST_F(TaskTest, ErrorsReachWhoeverAwaitsAndAreLoggedOtherwise) {
    EXPECT_THROW(Await(WhenAll({NextFrame(), FailAfter(NextFrame()), DelaySeconds(1)})), Error);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Nobody holds this task, so its error can only go to the log.
    FailAfter(NextFrame());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

TEST_F(TaskTest, FramesResumeInOrderAndDelaysByDeadline) {
    std::vector<int> notes;
    // The longer delay is started first, so that 4 before 5 proves an order by deadline and not by
    // start.
    NoteAfter(DelaySeconds(0.009f), &notes, 5);
    NoteAfter(DelaySeconds(0.002f), &notes, 4);
    NoteAfter(NextFrame(), &notes, 2);
    NoteAfter(NextFrame(), &notes, 3);
    NoteAfter(DelaySeconds(0), &notes, 1);
    // A delay of zero is over immediately, so 1 is noted without any frame.
    EXPECT_THAT(notes, ElementsAre(1));
    Step();
    EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TaskTest, ASourceResumesItsWaitersAtOnceAndOnlyTheFirstEndCounts) {
    std::vector<int> notes;
    TaskSource<int> answer;
    const TaskSource<int> copy = answer;
    const Task<int> asked = answer.GetTask();
    NoteAfter(asked, &notes, 1);
    NoteAfter(copy.GetTask(), &notes, 2);
    // Both sources share one state: a result set through the copy ends the task of answer too, and
    // later endings are refused.
    EXPECT_TRUE(copy.SetResult(7));
    EXPECT_THAT(notes, ElementsAre(1, 2));
    EXPECT_FALSE(answer.SetResult(8));
    EXPECT_FALSE(answer.SetCanceled());
    EXPECT_EQ(asked.Result(), 7);

    // Only answer gets a new state here. The copy keeps the old one, which is still done at the
    // end.
    answer = {};
    EXPECT_FALSE(answer.IsDone());
    const Task<int> refused = answer.GetTask();
    answer.SetCanceled();
    EXPECT_TRUE(refused.WasCanceled());
    EXPECT_THROW(refused.Result(), Canceled);
    EXPECT_TRUE(copy.IsDone());
}
TEST_F(TaskTest, CancellingNeverResumesAWaiterInline) {
    CancellationSource source;
    const CancellationToken linked = CancellationSource::Linked(source.Token()).Token();
    // None of these would end soon by itself: a long delay, a task that nobody completes and a
    // condition that stays false.
    const std::vector<Task<>> waits{DelaySeconds(9, linked), UntilCanceled(TaskSource<>().GetTask(), linked),
                                    WaitUntil([] { return false; }, linked)};
    source.Cancel();
    EXPECT_TRUE(linked.IsCanceled());
    // The token changes at once, but its waiters are ended only in the next frame, outside the
    // call to Cancel.
    EXPECT_TRUE(std::ranges::none_of(waits, &Task<>::IsDone));
    Step();
    EXPECT_TRUE(std::ranges::all_of(waits, &Task<>::WasCanceled));
}

TEST_F(TaskTest, TimeOutsCountRealTimeAndLeaveTheTaskRunning) {
    // Game time stands still, yet the delay of two seconds and the time limits go on.
    Time::SetScale(0);
    const Task<> slow = DelaySeconds(2);
    EXPECT_FALSE(Await(EndsWithin(slow, TimeSpan::FromSeconds(1))));
    EXPECT_TRUE(Await(EndsWithin(slow, TimeSpan::FromSeconds(5))));

    CancellationSource timed;
    timed.CancelAfter(TimeSpan::FromSeconds(1));
    EXPECT_THROW(Await(DelaySeconds(2, timed.Token())), Canceled);
}

TEST_F(TaskTest, RoutinesRunInGameTimeAndEndWhenTheirObjectIsSwitchedOff) {
    const Ref<Transform> owner = SceneObject::Create("Owner")->GetTransform();
    // Unlike DelaySeconds, a wait of zero is not over at once.
    EXPECT_FALSE(owner->WaitSeconds(0).IsDone());
    Time::SetScale(4);
    const Task<> quick = owner->WaitSeconds(1);
    const Task<> slow = owner->WaitSeconds(2);
    // At four times the speed, 0.3 seconds are 1.2 in the game: enough for the wait of 1, not for
    // that of 2.
    RunSeconds(0.3f);
    EXPECT_TRUE(quick.Succeeded());

    // Being off for a moment is enough to cancel the wait, even though the object is on again
    // before the next frame.
    owner->SetObjectActive(false);
    owner->SetObjectActive(true);
    RunSeconds(1);
    EXPECT_TRUE(slow.WasCanceled());
}

TEST_F(TaskTest, WorkersRunElsewhereAndHandBackResultsAndErrors) {
    EXPECT_NE(Await(RunOnWorker([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THROW(Await(RunOnWorker([] { throw FormatError("tripped"); })), FormatError);
}

struct Listener : Object {
    void Hear(int number) { Heard.push_back(number); }
    Task<> HearLater(int* number) {
        co_await NextFrame();
        Hear(++*number);
    }
    std::vector<int> Heard;
};

TEST_F(TaskTest, ACoroutineWhoseOwnerCouldNotBeKeptAliveIsNotResumed) {
    int resumed = 0;
    // The shared pointer is gone after this line, but the coroutine can hold on to its owner. The
    // Listener on the next line has no shared owner, so that coroutine is canceled before it
    // touches the count.
    const Task<> shared = std::make_shared<Listener>()->HearLater(&resumed);
    const Task<> local = Listener().HearLater(&resumed);
    Step();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(shared.Succeeded() && local.WasCanceled());
}

TEST(EventTest, WalksASnapshotAndKnowsHandlersByReceiverAndMethod) {
    Event<int> event;
    Listener stays, leaves;
    auto dies = std::make_shared<Listener>();
    // Subscribed first, so it runs before the others. While 1 is being raised it lets go of one
    // listener, unsubscribes another and raises 2 from within.
    event.Subscribe([&](int number) {
        dies.reset();
        event.Unsubscribe(&leaves, &Listener::Hear);
        if (number == 1) {
            event.Raise(2);
        }
    });
    for (Listener* listener : {&leaves, dies.get(), &stays}) {
        event.Subscribe(listener, &Listener::Hear);
    }
    event.Raise(1);
    // The inner raise finishes before the outer one gets to stays, so 2 is heard before 1. The
    // outer walks the handlers as they were when it began, so leaves still hears 1, but not 2.
    EXPECT_THAT(stays.Heard, ElementsAre(2, 1));
    EXPECT_THAT(leaves.Heard, ElementsAre(1));
}

} // namespace
