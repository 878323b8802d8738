// Steps for the map screen. Places are cells, from the lower left corner of the map.

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/tilemap/Tilemap.h"
#include "map/IMapService.h"
#include "map/world/MapInteractables.h"
#include "playtest/Script.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

// Dereferences what the service returns, so a map has to be loaded before any step that comes
// through here.
IWorldMap& LoadedMap() {
    return *GetService<IMapService>()->LoadedMap();
}

// Goes up from the follow camera to the root of its hierarchy and down to the object named Fog. A
// scene without that camera or that object cannot be used with the steps that call this.
Ref<Tilemap> Fog() {
    return Scenes::FindComponent<FollowCamera>()->GetTransform()->Root()->Find("Fog")->GetComponent<Tilemap>();
}

Vector2Int CellOf(const Arguments& arguments) {
    return Vector2(arguments.Number(0), arguments.Number(1));
}

void PlaceHero(Game& game, const Arguments& arguments) {
    LoadedMap().SetStartingPosition(Fog()->CellCenter(CellOf(arguments)));
    game.Wait(2);
}

void ExpectHero(Game& game, const Arguments& arguments) {
    // The place that is saved may be a quarter of a second behind.
    constexpr float Tolerance = 1;
    // The hero is compared with the centre of the cell, not its corner, just as PlaceHero puts him
    // on the centre. A distance of exactly 1 still counts as too far.
    const Vector3 wanted = Fog()->CellCenter(CellOf(arguments));
    if (!game.RunUntil([&] { return glm::distance(LoadedMap().PlayerPosition(), wanted) < Tolerance; },
                       Game::Patience)) {
        throw Error(
            Format("the hero is at {0:F1} {1:F1}", LoadedMap().PlayerPosition().x, LoadedMap().PlayerPosition().y));
    }
}

void ExpectFog(Game&, const Arguments& arguments) {
    // The script's third word is compared with one of these two, so any other spelling fails
    // whatever the fog is like.
    const std::string found = Fog()->HasTile(CellOf(arguments)) ? "covered" : "clear";
    if (found != arguments.Word(2)) {
        throw Error("it is " + found);
    }
}

// Loads a map and sets the scene up to be seen at once and uncovered. The fog, the culler and the
// follow camera are still off when this returns.
void ShowWhole(Game& game, const Arguments& arguments) {
    const Ref<IMapService> maps = GetService<IMapService>();
    const Task<> load = maps->LoadMap(arguments.Whole(0));
    (void)game.RunUntil([&] { return load.IsDone(); }, Game::Patience);
    load.Result();

    const Ref<FollowCamera> camera = Scenes::FindComponent<FollowCamera>();
    const Ref<Transform> root = camera->GetTransform()->Root();
    const Ref<Tilemap> fog = Fog();
    // Half the size of the map in world units: 40 by 30 cells of size 1 give (20, 15).
    const Vector2 middle = Vector2(fog->Bounds().Size) * fog->CellSize() / 2.0f;
    fog->SetObjectActive(false);
    // Goes off before the objects are switched on below, so that it cannot hide them again.
    root->GetComponent<InteractableObjectsMapCuller>()->SetEnabled(false);
    for (const Ref<Transform>& object : root->Find("Objects")->Children()) {
        object->SetObjectActive(true);
    }
    // Has to stop following first, or it could pull the camera away from the middle set next.
    camera->SetEnabled(false);
    camera->GetTransform()->SetPosition({middle, camera->GetTransform()->Position().z});
    // An orthographic size is half the height in view, so middle.y fits the map from bottom to
    // top: 15 shows 30 units.
    camera->Lens()->SetOrthographicSize(middle.y);
    // The largest value there is, so no other camera can have a greater depth.
    camera->Lens()->SetDepth(INT32_MAX);
    game.IsOverview = true;
    game.Step();
}

const Added s_Steps(Step{"place-hero", "X Y", PlaceHero}, Step{"expect-hero", "X Y", ExpectHero},
                    Step{"expect-fog", "X Y covered|clear", ExpectFog}, Step{"whole-map", "ID", ShowWhole});

} // namespace
} // namespace Playtest
