#pragma once

#include "framework/events/IEventAggregator.h"

namespace Dorevi {

/// The tabs of the card management screen. `Dorevi` is the one of the heroes.
enum class NavigationTab { Army, Spells, Dorevi };
ENGINE_ENUM(NavigationTab, Army, Spells, Dorevi);

struct CardManagmentNavigationEvent : Zelkra::IEvent {
    NavigationTab Tab = NavigationTab::Army; ///< The one now shown.
};

} // namespace Dorevi
