#pragma once

#include "framework/events/IEventAggregator.h"

namespace Zelkra {

/// The game quits, or goes to the background from where it may never return. Triggered without a value.
struct ApplicationExitingEvent : IEvent {};

struct ApplicationFocusEvent : IEvent {
    bool HasFocus = false;
};

} // namespace Zelkra
