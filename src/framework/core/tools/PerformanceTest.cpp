/*
 * Times a stretch of code on a steady clock: starting stores a reading, stopping stores the
 * nanoseconds since then, and the text derives all three units from that figure.
 */
#include "framework/core/tools/PerformanceTest.h"

#include "engine/core/Format.h"

namespace Zelkra {

void PerformanceTest::Start(std::string name) {
    m_Name = std::move(name);
    m_Started = Clock::now();
}

std::string PerformanceTest::ToString() const {
    return Engine::Format("{0}s, {1}ms, {2}ns", GetElapsedTimeMs() / 1e3, GetElapsedTimeMs(), m_Elapsed.count());
}

PerformanceTest PerformanceTester::StartTest(std::string name) {
    PerformanceTest test;
    test.Start(std::move(name));
    return test;
}

} // namespace Zelkra
