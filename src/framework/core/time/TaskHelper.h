#pragma once

#include "engine/tasks/Waits.h"

/// Waits of whole milliseconds. A negative length, or a time scale of 0, fails the task and not the call.
namespace Zelkra::TaskHelper {

/// In battle time: the seconds are divided by the time scale as it is now. Later changes of speed do not count.
Engine::Task<> DelayScaled(float seconds, Engine::CancellationToken token = {});
/// In real time.
Engine::Task<> DelayUnScaled(float seconds, Engine::CancellationToken token = {});

} // namespace Zelkra::TaskHelper
