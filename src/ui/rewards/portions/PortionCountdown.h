#pragma once

#include "engine/canvas/Text.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/timers/Timers.h"

namespace Dorevi {

/// Has the label count down with the timer, for as long as the label lives.
inline Engine::HandlerId ShowCountdown(Zelkra::IManagedTimer& timer, Engine::Text& label) {
    return timer.OnRemainingTimeUpdate.Subscribe(&label, [&label](Engine::Ref<Zelkra::ITimer>, Engine::TimeSpan left) {
        label.SetText(Zelkra::DateTimeHelper::FormatTimeIntervalCountdown(left));
    });
}

} // namespace Dorevi
