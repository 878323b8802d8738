/*
 * Derives a timer's number from its text id, and on a start tries to take over an existing timer
 * before it adds a new one.
 */
#include "framework/timers/BasicManagedTimer.h"

#include "framework/core/text/StringHelper.h"

using namespace Engine;

namespace Zelkra {

BasicManagedTimer::BasicManagedTimer(std::string identification, Ref<ITimersManager> manager)
    : m_Manager(std::move(manager)),
      m_Identification(std::move(identification)),
      m_UniqueId(StringHelper::GetDeterministicHashCode(m_Identification)) {}

bool BasicManagedTimer::Start(TimeSpan interval) {
    // A timer taken over keeps its own dates, and `interval` is ignored.
    if (LoadTimer()) {
        return true;
    }
    AddTimer(interval);
    return false;
}

} // namespace Zelkra
