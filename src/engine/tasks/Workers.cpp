/*
 * Runs work on up to four threads and hands the outcomes back in the frame loop. `Run` queues a
 * packaged task and keeps its future beside a `TaskSource`; a worker runs it, and `BeginFrame`
 * collects the future and ends the task. The threads share the queue and the stop flag, both under
 * `m_Lock`.
 */
#include "engine/app/Runtime.h"
#include "engine/tasks/Waits.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace Engine {
namespace {

/// The threads behind `RunOnWorker`. They start when they are first needed.
class Workers final : public Module {
public:
    ~Workers() override {
        {
            // Set under the lock, so a worker between its test and its sleep cannot miss the
            // wake-up.
            const std::lock_guard lock(m_Lock);
            m_Stopping = true;
        }
        m_Wake.notify_all();
    }

    Task<> Run(std::function<void()> work) {
        std::packaged_task<void()> packaged(std::move(work));
        const Task<> task = m_Running.emplace_back(Job{packaged.get_future()}).Source.GetTask();
        {
            const std::lock_guard lock(m_Lock);
            m_Queue.push_back(std::move(packaged));
        }
        // Adds at most one thread a call. With two threads and three jobs running a third starts;
        // a fifth job has to wait for one of the four.
        if (m_Threads.size() < std::min(m_Running.size(), MostThreads)) {
            m_Threads.emplace_back([this] { Work(); });
        }
        m_Wake.notify_one();
        return task;
    }

    void BeginFrame() override {
        const bool mustWait = Runtime::Current().Options().VirtualClock.has_value();
        // Taken out first, since ending a job resumes its waiter, which may call `Run` and add to
        // `m_Running`.
        for (Job& job : std::exchange(m_Running, {})) {
            if (!mustWait && job.Outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                m_Running.push_back(std::move(job));
                continue;
            }
            try {
                // Blocks on the virtual clock until the work has run, and rethrows here whatever
                // the work threw.
                job.Outcome.get();
                job.Source.SetResult();
            } catch (...) {
                job.Source.SetError(std::current_exception());
            }
        }
    }

    // Drops the outcomes only: queued work still runs, but its waiters are not resumed.
    void Reset() override { m_Running.clear(); }

private:
    static constexpr std::size_t MostThreads = 4;

    struct Job {
        std::future<void> Outcome;
        TaskSource<> Source;
    };

    /// Ends only when the queue is empty, so that a write which was asked for before a quit still happens.
    void Work() {
        for (;;) {
            std::unique_lock lock(m_Lock);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Queue.empty()) {
                return;
            }
            std::packaged_task<void()> next = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Released before the work runs, or the threads would take turns and `Run` would
            // block.
            lock.unlock();
            next();
        }
    }

    std::vector<Job> m_Running; ///< Main thread only.
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<std::packaged_task<void()>> m_Queue;
    bool m_Stopping = false;
    std::vector<std::jthread> m_Threads; ///< Last, so that they are joined before the rest goes.
};

} // namespace

Task<> Detail::RunOnWorker(std::function<void()> work) {
    return Runtime::Get<Workers>().Run(std::move(work));
}

} // namespace Engine
