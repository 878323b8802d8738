// Proves that every map can be finished, by clearing all that the hero can get at until nothing is left.

#include "engine/navigation/NavigationGrid.h"
#include "map/IWorldMap.h"
#include "map/MapSettings.h"
#include "map/interaction/FlowBehaviours.h"
#include "map/interaction/InteractableObject.h"
#include "playtest/Game.h"
#include "playtest/MapReach.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

const std::vector<Ref<MapSettings>>& Maps() {
    return Content::Get<MapCollectionSettings>("Maps")->Maps;
}

bool GetsUsedUp(const MapInteractableObject& object) {
    return object.GetComponent<DestroyObjectAfterBehaviour>() ||
           object.GetComponent<DisableInteractionAfterBehaviour>();
}

/// Why the player could not clear all of the loaded map.
std::vector<std::string> Faults(Game& game) {
    const Ref<IWorldMap> map = Scenes::FindComponent<IWorldMap>();
    const Ref<NavigationGrid> grid = Scenes::FindComponent<NavigationGrid>();
    std::vector<Ref<MapInteractableObject>> left = map->Interactables()->Interactables();
    std::vector<std::string> faults;
    const auto clear = [&](const Ref<MapInteractableObject>& object) {
        if (!CanUse(*object, *grid, map->PlayerPosition())) {
            return false;
        }
        if (object->CountsAsMapProgress() && !GetsUsedUp(*object)) {
            faults.push_back(object->Name() + " counts as progress, but is never used up");
        }
        for (const auto& removal : object->GetComponents<DestroyObjectAfterBehaviour>()) {
            removal->DestroyObjects();
        }
        return true;
    };
    while (std::erase_if(left, clear) > 0) {
        game.Step();
    }
    for (const Ref<MapInteractableObject>& object : left) {
        faults.push_back(object->Name() + " cannot be reached, or stays guarded");
    }
    return faults;
}

void FinishEveryMap(Game& game, std::vector<std::string>& problems) {
    for (const Ref<MapSettings>& map : Maps()) {
        const Task<Ref<Scene>> load = Scenes::Load(map->SceneName).Loaded;
        (void)game.RunUntil([&] { return load.IsDone(); }, Game::Patience);
        const std::string scene = load.Result()->Name();
        for (const std::string& fault : Faults(game)) {
            problems.push_back(Format("content/scenes/{0}.yaml: {1}", scene, fault));
        }
    }
}

const Added s_Maps(ContentCount{"maps", [] { return Maps().size(); }}, ContentProof{FinishEveryMap});

} // namespace
} // namespace Playtest
