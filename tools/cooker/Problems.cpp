/*
 * Runs work on several threads and gathers what it throws as messages. RunJobs passes each job
 * through Problems::Attempt, so a failed job does not stop the others.
 */
#include "cooker/Problems.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace Cooker {

void Problems::Attempt(const std::string& place, const std::function<void()>& work) {
    std::string message;
    try {
        work();
        return;
    } catch (const Mistake& mistake) {
        message = mistake.what();
    } catch (const std::exception& error) {
        message = Mistake(place, error.what()).what();
    }
    const std::scoped_lock lock(m_Lock);
    // Many jobs can meet the same mistake, which is listed once.
    if (std::ranges::find(m_Messages, message) == m_Messages.end())
        m_Messages.push_back(message);
}

void RunJobs(const std::string& activity, const std::vector<Job>& jobs, Problems& problems) {
    constexpr size_t JobsPerReport = 100;
    std::atomic<size_t> next = 0;
    std::atomic<size_t> finished = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            problems.Attempt(jobs[index].Place, jobs[index].Work);
            // Each thread gets a count of its own, so only one of them reports the last job.
            const size_t count = ++finished;
            if (count % JobsPerReport == 0 || count == jobs.size()) {
                fmt::print("{}: {}/{}\n", activity, count, jobs.size());
                std::fflush(stdout);
            }
        }
    };
    // The count of cores may be 0 if unknown, hence at least one. Declared last, the threads are
    // joined before the counters and the work they use go away.
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

} // namespace Cooker
