/*
 * Builds the public waits from the scheduler, `TaskSource` and `WhenDone`. The simple ones fill in
 * just the fields of a `Wait` that they need. `EndsWithin` and `UntilCanceled` race the task
 * against a second one through `WhenAny`, then clean up the loser.
 */
#include "engine/tasks/Waits.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

Task<> Delay(TimeSpan length, CancellationToken token) {
    return Scheduler::Current().Add({.RealTime = Time::RealSinceStart() + length, .Token = std::move(token)});
}

Task<> DelaySeconds(float seconds, CancellationToken token) {
    return Delay(TimeSpan::FromSeconds(seconds), std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    // Called in frame 41, this asks for 42, so `Add` cannot end it at once.
    return Scheduler::Current().Add({.Frame = Time::FrameCount() + 1, .Token = std::move(token)});
}

Task<> EndOfFrame() {
    return Scheduler::Current().AddEndOfFrame();
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Scheduler::Current().Add({.Condition = std::move(condition), .Token = std::move(token)});
}

void Post(std::function<void()> work) {
    Scheduler::Current().Post(std::move(work));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First by position, not by time. The loop goes on after an error, so the later tasks
            // are awaited as well.
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const TaskSource<int> first;
    for (int index = 0; index < CountOf(tasks); ++index) {
        // A task that has already ended calls back inside this loop, so the lowest such position
        // wins. With no tasks the result never comes.
        tasks[index].WhenDone([first, index] { first.SetResult(index); });
    }
    return first.GetTask();
}

Task<bool> EndsWithin(Task<> task, TimeSpan limit) {
    CancellationSource timer;
    co_await WhenAny({task, Delay(limit, timer.Token())});
    timer.Cancel();
    // Asks the task itself, not which position won, so ending just after the timer still counts.
    if (task.IsDone()) {
        task.Result();
    }
    co_return task.IsDone();
}

Task<> UntilCanceled(Task<> task, CancellationToken token) {
    // The callback goes on a token of this wait's own, or a token that lives long would collect one for every wait.
    CancellationSource wait = CancellationSource::Linked(token);
    const TaskSource<> canceled;
    wait.Token().Register([canceled] { canceled.SetResult(); });
    const int first = co_await WhenAny({task, canceled.GetTask()});
    // Empties the callbacks of `wait`, so that a later `Linked` on the same token can drop its
    // state.
    wait.Cancel();
    // Position 0 is the task: one that has already ended wins even over a cancelled token.
    if (first != 0) {
        throw Canceled();
    }
    task.Result();
}

} // namespace Engine
