#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cooker {

/// A mistake in the content. The message starts with "file:line: ".
class Mistake : public std::runtime_error {
public:
    Mistake(const std::string& place, const std::string& message) : std::runtime_error(place + ": " + message) {}
};

/// Collects mistakes from any thread, so that one run reports them all.
class Problems {
public:
    /// Runs `work` and notes what it throws, at `place` unless the error knows a better one.
    void Attempt(const std::string& place, const std::function<void()>& work);

    const std::vector<std::string>& Messages() const { return m_Messages; }
    bool Any() const { return !m_Messages.empty(); }

private:
    std::mutex m_Lock;
    std::vector<std::string> m_Messages;
};

/// A slow piece of work that depends on no other.
struct Job {
    std::string Place; ///< The "file:line" to blame if it fails.
    std::function<void()> Work;
};

/// Runs the jobs on all cores and shows how far they are, as in "Drawing sprites: 40/120".
void RunJobs(const std::string& activity, const std::vector<Job>& jobs, Problems& problems);

} // namespace Cooker
