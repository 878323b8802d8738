#pragma once

#include "engine/tasks/Waits.h"

#include <mutex>

namespace Engine {

/// Keeps every wait until it is due. Only the engine uses it; see Waits.h.
class Scheduler {
public:
    /// A wait ends when all that it asks for holds, or when one of its tokens is cancelled.
    struct Wait {
        std::int64_t Frame = 0;
        TimeSpan RealTime;
        TimeSpan GameTime;
        std::function<bool()> Condition;
        CancellationToken Token;
        CancellationToken Routine;
        TaskSource<> Source;
    };

    static Scheduler& Current();

    Task<> Add(Wait wait);
    Task<> AddEndOfFrame();
    void Post(std::function<void()> work);

    void RunDue();
    void RunEndOfFrame();
    /// Forgets everything, and resumes nobody.
    void Clear();

private:
    void RunPosted();

    std::vector<Wait> m_Waits;
    std::vector<TaskSource<>> m_EndOfFrame;
    std::mutex m_PostedLock;
    std::vector<std::function<void()>> m_Posted;
};

} // namespace Engine
