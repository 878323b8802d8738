/*
 * Stores waits and posted work, and ends them from the frame loop. `Add` ends a wait on the spot
 * if it can and otherwise keeps it; `RunDue` runs posted work, ends the due waits in order, then
 * runs what those posted. Only the posted list has a lock, so the other calls must stay on one
 * thread.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Lists.h"

namespace Engine {
namespace {

bool IsCanceled(const Scheduler::Wait& wait) {
    return wait.Token.IsCanceled() || wait.Routine.IsCanceled();
}

bool TimeHasCome(const Scheduler::Wait& wait) {
    const Clock& clock = Clock::Current();
    return wait.Frame <= clock.Frame && wait.RealTime <= clock.Real && wait.GameTime <= clock.Game;
}

/// Ends the wait unless its condition says no.
void TryEnd(const Scheduler::Wait& wait) {
    // A condition that throws ends its wait with that error. A cancelled wait does not get its
    // condition called.
    try {
        if (IsCanceled(wait)) {
            wait.Source.SetCanceled();
        } else if (!wait.Condition || wait.Condition()) {
            wait.Source.SetResult();
        }
    } catch (...) {
        wait.Source.SetError(std::current_exception());
    }
}

} // namespace

Scheduler& Scheduler::Current() {
    static Scheduler scheduler;
    return scheduler;
}

Task<> Scheduler::Add(Wait wait) {
    const Task<> task = wait.Source.GetTask();
    if (IsCanceled(wait) || TimeHasCome(wait)) {
        TryEnd(wait);
    }
    if (!task.IsDone()) {
        m_Waits.push_back(std::move(wait));
    }
    return task;
}

Task<> Scheduler::AddEndOfFrame() {
    return m_EndOfFrame.emplace_back().GetTask();
}

void Scheduler::Post(std::function<void()> work) {
    const std::lock_guard lock(m_PostedLock);
    m_Posted.push_back(std::move(work));
}

void Scheduler::RunDue() {
    RunPosted();

    std::vector<Wait> due;
    // Due waits are moved out before any of them ends, since a resumed coroutine may call `Add`
    // and grow `m_Waits`.
    std::erase_if(m_Waits, [&](Wait& wait) {
        const bool isDue = IsCanceled(wait) || TimeHasCome(wait);
        if (isDue) {
            due.push_back(std::move(wait));
        }
        return isDue;
    });
    // If a long frame reaches 1.3 s, deadlines of 1.2 s and 1.1 s are both due, and the 1.1 s one
    // resumes first.
    SortBy(due, [](const Wait& wait) { return std::pair(wait.RealTime, wait.GameTime); });
    for (Wait& wait : due) {
        TryEnd(wait);
        if (!wait.Source.IsDone()) {
            m_Waits.push_back(std::move(wait));
        }
    }

    RunPosted();
}

void Scheduler::RunEndOfFrame() {
    // Taken out first, so a waiter that asks again while it resumes is kept for the next call.
    for (const TaskSource<>& source : std::exchange(m_EndOfFrame, {})) {
        source.SetResult();
    }
}

void Scheduler::Clear() {
    std::exchange(m_Waits, {});
    std::exchange(m_EndOfFrame, {});
    // Declared before the lock, so the closures are destroyed after its release, and a destructor
    // among them may call `Post`.
    std::vector<std::function<void()>> dropped;
    const std::lock_guard lock(m_PostedLock);
    dropped.swap(m_Posted);
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(m_PostedLock);
        posted.swap(m_Posted);
    }
    for (const auto& work : posted) {
        Catching("posted work", work);
    }
}

} // namespace Engine
