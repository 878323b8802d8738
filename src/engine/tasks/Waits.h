#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// These waits belong to nobody, so they outlive scenes. Those that die with their object, in game time, are members of
// `Component`. A cancelled wait throws `Canceled` at its `co_await`.

namespace Engine {

/// Waits in real time. Waits end in the order of their deadlines; one of no length has ended already.
Task<> Delay(TimeSpan length, CancellationToken token = {});
Task<> DelaySeconds(float seconds, CancellationToken token = {});

/// Resumes in the next frame, after the updates; first in, first out.
Task<> NextFrame(CancellationToken token = {});
/// Resumes when this frame's picture has been drawn.
Task<> EndOfFrame();
/// Tests now, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Runs `work` from the frame loop, in this frame or the next. Any thread may call this.
void Post(std::function<void()> work);

/// Ends when all have, with the first error among them.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Gives the position of the first task to end, in whatever way.
Task<int> WhenAny(std::vector<Task<>> tasks);
/// Whether the task ended within `limit` of real time. Throws its error if it did so badly; never stops it.
Task<bool> EndsWithin(Task<> task, TimeSpan limit);
/// Ends as the task does, or as cancelled when the token is. Never stops the task.
Task<> UntilCanceled(Task<> task, CancellationToken token);

namespace Detail {
Task<> RunOnWorker(std::function<void()> work);
}

/// Runs `work` on another thread, where it must touch no object and no `Ref`, and resumes on the main one.
/// On the virtual clock the next frame waits for it, so that runs repeat exactly.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::RunOnWorker(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await Detail::RunOnWorker([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}

} // namespace Engine
