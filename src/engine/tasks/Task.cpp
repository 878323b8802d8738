/*
 * Ends tasks, resumes whoever waits on them, and destroys coroutines that cannot go on. Each live
 * `Frame` sits in a doubly linked list headed by `s_Newest`. An `Awaiter` puts a continuation into
 * the awaited state, and `Finish` later runs it to resume the waiting frame.
 */
#include "engine/tasks/Task.h"

namespace Engine::Detail {
namespace {

Frame* s_Newest = nullptr;
bool s_Abandoning = false;

template <class Thrown>
bool Holds(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Thrown&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::~TaskState() {
    if (Failure && !Observed) {
        ReportError(Failure, "a task that nobody awaited");
    }
}

void TaskState::Finish() noexcept {
    Done = true;
    // One at a time, since each may end a later waiter, which then takes itself off the list.
    while (!Continuations.empty() && !s_Abandoning) {
        // Taken off the list before it runs, because the run may destroy its awaiter or change the
        // list.
        const auto run = std::move(Continuations.front().Run);
        Continuations.erase(Continuations.begin());
        Catching("the continuation of a task", run);
    }
}

void TaskState::RequireSuccess() {
    if (!Done) {
        throw Error("The task has not ended yet; await it instead.");
    }
    if (Failure) {
        Observed = true;
        std::rethrow_exception(Failure);
    }
}

bool TaskState::WasCanceled() const {
    return Failure && Holds<Canceled>(Failure);
}

std::shared_ptr<TaskState> FinishedState() {
    static const auto finished = [] {
        auto state = std::make_shared<TaskState>();
        state->Done = true;
        return state;
    }();
    return finished;
}

Frame::Frame(std::shared_ptr<TaskState> state, Object* owner)
    : m_State(std::move(state)),
      m_Owner(owner),
      m_OwnerMemory(owner ? owner->weak_from_this().lock() : nullptr),
      m_Next(std::exchange(s_Newest, this)) {
    if (m_Next) {
        m_Next->m_Previous = this;
    }
}

Frame::~Frame() {
    (m_Previous ? m_Previous->m_Next : s_Newest) = m_Next;
    if (m_Next) {
        m_Next->m_Previous = m_Previous;
    }
    // A coroutine destroyed before its end reports `Canceled`; without this its waiters would stay
    // suspended for good.
    if (!m_State->Done) {
        m_State->Failure = std::make_exception_ptr(Canceled());
        m_State->Finish();
    }
}

std::suspend_never Frame::final_suspend() noexcept {
    // Runs while the frame still holds its share in the state. Not suspending afterwards lets the
    // coroutine free itself.
    m_State->Finish();
    return {};
}

void Frame::unhandled_exception() noexcept {
    const std::exception_ptr error = std::current_exception();
    // Any other error is kept, even when the owner is gone.
    const bool outlivedOwner = m_Owner.WasSet() && !m_Owner && Holds<EmptyReference>(error);
    m_State->Failure = outlivedOwner ? std::make_exception_ptr(Canceled()) : error;
}

void Frame::Resume() {
    // An owner that was not shared when the coroutine began, such as a local variable, could not be kept alive.
    const bool ownerFreed = m_Owner.WasSet() && !m_Owner && !m_OwnerMemory;
    ownerFreed ? m_Handle.destroy() : m_Handle.resume();
}

void Frame::AbandonAll() {
    s_Abandoning = true;
    // The head is read anew each time, since a destruction unlinks its own frame and may destroy
    // further ones.
    while (s_Newest) {
        s_Newest->m_Handle.destroy();
    }
    s_Abandoning = false;
}

Awaiter::~Awaiter() {
    // If the waiting coroutine is destroyed while suspended, its continuation must go too, or it
    // would resume a freed frame. Entries from `WhenDone` have a null key and never match.
    std::erase_if(m_State->Continuations, [this](const auto& each) { return each.Key == this; });
}

void Awaiter::Suspend(Frame& waiter) {
    m_State->Continuations.push_back({this, [&waiter] { waiter.Resume(); }});
}

} // namespace Engine::Detail
