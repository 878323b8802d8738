#pragma once

#include "battle/turns/CombatResults.h"
#include "framework/events/IEventAggregator.h"

namespace Dorevi {

/// Both armies stand on the field, and the first round is about to begin.
struct CombatStartedEvent : Zelkra::IValueEvent {
    bool Practice = false; ///< A sandbox battle, which must leave no trace in the profile.
};

/// Once a battle: a moment after its end, or at once when it is left.
struct CombatEndedEvent : Zelkra::IEvent {
    PlayerResult PlayerOneResult; ///< Side 0, the player's.
    PlayerResult PlayerTwoResult;
    bool Practice = false; ///< As at its start.
};

} // namespace Dorevi
