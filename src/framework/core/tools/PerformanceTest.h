#pragma once

#include <chrono>
#include <string>

namespace Zelkra {

/// A stopwatch for timing code. It reads the machine's clock, since the game's stands still within a frame.
class PerformanceTest {
public:
    void Start(std::string name);
    void Stop() { m_Elapsed = Clock::now() - m_Started; }

    const std::string& Name() const { return m_Name; }
    /// From the last start to the stop after it.
    double GetElapsedTimeMs() const { return m_Elapsed.count() / 1e6; }
    /// As "0.0015s, 1.5ms, 1500000ns".
    std::string ToString() const;

private:
    using Clock = std::chrono::steady_clock;

    std::string m_Name;
    Clock::time_point m_Started;
    std::chrono::duration<double, std::nano> m_Elapsed{};
};

namespace PerformanceTester {

/// A running stopwatch.
PerformanceTest StartTest(std::string name);
inline void StopTest(PerformanceTest& test) {
    test.Stop();
}

} // namespace PerformanceTester

} // namespace Zelkra
