/*
 * Runs one map: it hands the game's context to the map's objects and to the hero's parts, drives
 * the fog each frame, and saves the fog on losing focus and on destruction. `Initialize` comes
 * first, since it makes the fog service, finds the ground layer and notes the origin that
 * `MovePlayerToOrigin` returns to.
 */
#include "map/world/DoreviWorldMap.h"

#include "engine/render/Camera.h"
#include "engine/tilemap/Tilemap.h"
#include "map/walking/PlayerWorldMapMovement.h"
#include "map/world/FogOfWarMapService.h"
#include "map/world/MapInteractables.h"

using namespace Engine;

namespace Dorevi {

void DoreviWorldMap::Describe(Class<DoreviWorldMap>& type) {
    type.Required("Interactables", &DoreviWorldMap::m_Interactables)
        .Required("Player", &DoreviWorldMap::m_Player)
        .Required("Camera", &DoreviWorldMap::m_Camera)
        .Field("MapNavigableLayer", &DoreviWorldMap::m_MapNavigableLayer)
        .Field("FogOfWarTileMap", &DoreviWorldMap::m_FogOfWarTileMap);
}
ENGINE_CLASS(DoreviWorldMap, Component);

Ref<IMapInteractables> DoreviWorldMap::Interactables() const {
    return m_Interactables;
}

void DoreviWorldMap::Initialize(IDoreviGameContext& context, int mapId) {
    // The fog service made below goes through the interactables in its constructor, after they
    // have had their context.
    m_Interactables->Initialize(context);
    if (m_FogOfWarTileMap) {
        m_FogOfWar =
            std::make_shared<FogOfWarMapService>(m_Player->GetTransform(), m_FogOfWarTileMap, mapId, *m_Interactables);
    }
    if (!m_MapNavigableLayer) {
        m_MapNavigableLayer = GetComponentInChildren<Tilemap>();
    }
    for (const Ref<IInitializableContext>& part : m_Player->GetComponents<IInitializableContext>()) {
        part->Initialize(context);
    }
    // Wherever the hero stands now is the origin; a later `SetStartingPosition` leaves it as it
    // is.
    m_OriginPosition = PlayerPosition();
}

void DoreviWorldMap::DeInitialize() {
    m_Interactables->DeInitialize();
    if (m_Player) {
        for (const Ref<IInitializableContext>& part : m_Player->GetComponents<IInitializableContext>()) {
            part->DeInitialize();
        }
    }
}

void DoreviWorldMap::MovePlayerToOrigin() {
    SetStartingPosition(m_OriginPosition);
    if (const Ref<IWorldMapMovement> movement = m_Player->GetComponent<IWorldMapMovement>()) {
        // Setting the position leaves the walker's destination alone, so it is given the origin
        // too, or it could walk on towards the old one.
        movement->MoveToDestination(m_OriginPosition);
    }
}

Vector3 DoreviWorldMap::GetGridPosition(Vector3 worldPosition) const {
    // All points within one cell give the same result, its centre.
    return m_MapNavigableLayer->CellCenter(m_MapNavigableLayer->WorldToCell(worldPosition));
}

Vector2 DoreviWorldMap::ToScreen(Vector3 worldPosition) const {
    return m_Camera->WorldToScreen(worldPosition);
}

void DoreviWorldMap::Hide() {
    SetObjectActive(false);
    if (m_Player) {
        m_Player->SetActive(false);
    }
}

void DoreviWorldMap::Show() {
    SetObjectActive(true);
    m_Player->SetActive(true);
    // Updates the fog at once instead of on the next frame; the first time, this also loads its
    // file.
    EveryFrame();
}

void DoreviWorldMap::OnDeFocus() {
    if (m_FogOfWar) {
        m_FogOfWar->Save();
    }
}

void DoreviWorldMap::EveryFrame() {
    if (m_FogOfWar) {
        m_FogOfWar->OnUpdate();
    }
}

void DoreviWorldMap::WhenDestroyed() {
    // The fog is saved while the hero and the objects still have their context.
    OnDeFocus();
    DeInitialize();
}

} // namespace Dorevi
