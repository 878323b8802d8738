/*
 * Gives map tests a running game with shortcuts to the loaded map, its objects, its fog and the
 * pointer. The lookups go through the loaded map at each call, so a map must be loaded first, and
 * a new load is picked up without further care.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/tilemap/Tilemap.h"
#include "map/IMapService.h"
#include "map/IWorldMap.h"
#include "map/MapEvents.h"
#include "map/interaction/InteractableObject.h"
#include "support/GameTest.h"
#include "ui/map/MapScreen.h"

namespace Dorevi {

/// The shipped game, and ways to move about on its maps.
class MapTest : public Testing::GameTest {
protected:
    static IMapService& Maps() { return Service<IMapService>(); }
    static Engine::Vector3 HeroPosition() { return Maps().LoadedMap()->PlayerPosition(); }
    static Engine::Ref<Engine::Transform> World() { return Maps().LoadedMap().As<Engine::Component>()->GetTransform(); }
    /// Empty once it is used up.
    static Engine::Ref<MapInteractableObject> Find(const std::string& name) {
        // The place may outlive its interactable part, as an opened chest does; both cases give an
        // empty reference.
        const Engine::Ref<Engine::Transform> place = World()->Find("Objects/" + name);
        return place ? place->GetComponent<MapInteractableObject>() : nullptr;
    }
    static bool IsFogged(Engine::Vector2Int cell) {
        // A tile in the fog layer is fog, and a cell without one is open.
        return World()->Find("Fog")->GetComponent<Engine::Tilemap>()->HasTile(cell);
    }

    void OpenMap() {
        RunSeconds(1); // A popup that is still opening cannot be closed.
        Service<Zelkra::IScreenManager>().CloseAllPopups();
        RunSeconds(2);
        Service<Zelkra::IScreenManager>().ShowScreen<MapScreen>();
        RunSeconds(1);
    }
    // Returns one frame after the release, so a walk that it starts still needs time to run.
    // Holding for 12 frames no longer counts as a tap.
    void Tap(Engine::Vector3 worldPoint, int heldFrames = 1) {
        const Engine::Vector2 point = Maps().LoadedMap()->ToScreen(worldPoint);
        Engine::Input::FeedPointerDown(point);
        Step(heldFrames);
        Engine::Input::FeedPointerUp(point);
        Step();
    }
};

} // namespace Dorevi
