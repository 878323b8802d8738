/*
 * Declares the component that joins the hero, the camera, the ground and the fog of one map behind
 * `IWorldMap`. Its methods read `m_Player` anew on each call, while the fog service keeps the
 * transform it got in `Initialize`.
 */
#pragma once

#include "map/IWorldMap.h"

namespace Engine {
class Camera;
class Tilemap;
} // namespace Engine

namespace Dorevi {

class FogOfWarMapService;
class MapInteractables;

class DoreviWorldMap final : public Engine::Component, public virtual IWorldMap {
public:
    static void Describe(Engine::Class<DoreviWorldMap>& type);

    Engine::Ref<IMapInteractables> Interactables() const override;
    Engine::Vector3 PlayerPosition() const override { return m_Player->GetTransform()->Position(); }
    void Initialize(IDoreviGameContext& context, int mapId) override;
    void DeInitialize() override;
    void SetStartingPosition(Engine::Vector3 position) override { m_Player->GetTransform()->SetPosition(position); }
    void MovePlayerToOrigin() override;
    Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const override;
    Engine::Vector2 ToScreen(Engine::Vector3 worldPosition) const override;
    void Hide() override;
    void Show() override;
    void OnDeFocus() override;
    // Call this before `Initialize`: the new hero's parts get their context there, and the fog
    // goes on following the hero it was made with.
    void SetPlayer(Engine::Ref<Engine::SceneObject> player) { m_Player = std::move(player); }

private:
    void EveryFrame() override;
    void WhenDestroyed() override;

    Engine::Ref<MapInteractables> m_Interactables;
    Engine::Ref<Engine::SceneObject> m_Player;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Tilemap> m_MapNavigableLayer; ///< The first one below it, unless given.
    Engine::Ref<Engine::Tilemap> m_FogOfWarTileMap;   ///< None for a map without fog.

    // Null until `Initialize`, and after it for a map without fog, so each use checks it.
    std::shared_ptr<FogOfWarMapService> m_FogOfWar;
    Engine::Vector3 m_OriginPosition;
};

} // namespace Dorevi
