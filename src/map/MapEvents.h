#pragma once

#include "framework/events/IEventAggregator.h"
#include "map/interaction/PickableItems.h"

namespace Dorevi {

class IInteractable;

/// Also for a gate to the map that is loaded already.
struct MapLoadedEvent : Zelkra::IValueEvent {
    int MpaId = 0;
    bool FirstLoad = false; ///< Nothing of this map had been saved.
};

struct MapVisibilityChanged : Zelkra::IEvent {
    bool Visible = false;
};

struct MapGateActivated : Zelkra::IEvent {
    int MapToGo = 0; ///< A map's id.
};

struct InteractableClickEvent : Zelkra::IEvent {
    Engine::Ref<IInteractable> ClickedObject;
};

/// The hero has taken a pile. The map service grants the currencies among its items.
struct ObjectPickupEvent : Zelkra::IEvent {
    Engine::Vector3 WorldPosition;
    std::vector<PickableItem> PickedItems;
};

/// A map object is used up.
struct InteractableExhaustedEvent : Zelkra::IEvent {
    int ObjectId = 0; ///< The id under which it is saved.
};

/// Now and then while the hero walks.
struct PlayerPositionChangedEvent : Zelkra::IEvent {
    Engine::Vector3 CurrentPosition; ///< In the world.
};

// These two are triggered without a value.
struct MovePlayerToOriginEvent : Zelkra::IEvent {};
struct PlayerCameraRecenter : Zelkra::IValueEvent {};

} // namespace Dorevi
