/*
 * Lets a request wait one frame or more, until its service stops hanging.
 */
#include "platform/RemoteService.h"

#include "engine/tasks/Waits.h"

namespace Platform {

Engine::Task<bool> RemoteService::Reach() {
    do {
        co_await Engine::NextFrame();
    } while (m_Condition == Condition::Hanging);
    co_return m_Condition == Condition::Working;
}

} // namespace Platform
