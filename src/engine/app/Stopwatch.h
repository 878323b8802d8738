#pragma once

#include <ctime>

namespace Engine {

/// Measures the processor time that this thread uses, which other programs' load does not lengthen. For statistics.
class Stopwatch {
public:
    double Seconds() const { return ThreadSeconds() - m_Start; }

    /// Since the thread began.
    static double ThreadSeconds() {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

private:
    double m_Start = ThreadSeconds();
};

} // namespace Engine
