#pragma once

#include "engine/navigation/NavigationGrid.h"
#include "map/interaction/InteractableObject.h"
#include "map/interaction/PickupBehaviours.h"

namespace Playtest {

/// Whether a hero can walk up to it from there, and finds it unguarded.
inline bool CanUse(const Dorevi::MapInteractableObject& object, const Engine::NavigationGrid& grid,
                   Engine::Vector3 start) {
    const Engine::Vector3 point = object.InteractionPoint();
    const auto guarded = object.GetComponent<Dorevi::GuardableBaseInteractionBehaviour>();
    return glm::distance(grid.FindPath(start, point).back(), point) <= object.InteractionRadius() &&
           !(guarded && guarded->IsGuarded());
}

} // namespace Playtest
