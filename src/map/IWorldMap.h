#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

class MapInteractableObject;

class IMapInteractables {
public:
    virtual ~IMapInteractables() = default;
    /// Those that can still be tapped, in authored order.
    virtual std::vector<Engine::Ref<MapInteractableObject>> Interactables() const = 0;
};

/// The root of a map's scene. Positions are in the map's world.
class IWorldMap {
public:
    virtual ~IWorldMap() = default;

    virtual Engine::Ref<IMapInteractables> Interactables() const = 0;
    virtual Engine::Vector3 PlayerPosition() const = 0;
    /// Where the hero stands now becomes the origin.
    virtual void Initialize(IDoreviGameContext& context, int mapId) = 0;
    virtual void DeInitialize() = 0;
    virtual void SetStartingPosition(Engine::Vector3 position) = 0;
    virtual void MovePlayerToOrigin() = 0;
    /// The centre of the cell that holds the point.
    virtual Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const = 0;
    /// Where the map's camera shows the point, in reference pixels.
    virtual Engine::Vector2 ToScreen(Engine::Vector3 worldPosition) const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    /// Saves the fog.
    virtual void OnDeFocus() = 0;
};

} // namespace Dorevi
