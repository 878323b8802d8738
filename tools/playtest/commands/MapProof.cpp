// Proves that every map can be finished, by clearing all that the hero can get at until nothing is left, and that no
// monster on it is led by a hero that a player can own.

#include "engine/navigation/NavigationGrid.h"
#include "map/IWorldMap.h"
#include "map/MapSettings.h"
#include "map/interaction/BattleBehaviours.h"
#include "map/interaction/FlowBehaviours.h"
#include "map/interaction/InteractableObject.h"
#include "playtest/Game.h"
#include "playtest/MapReach.h"
#include "profile/cards/services/CardUnlocking.h"
#include "roster/heroes/Hero.h"

#include <limits>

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

/// Why the player could not clear all of the loaded map, or would meet a hero of its own there.
std::vector<std::string> Faults(Game& game) {
    const Ref<IWorldMap> map = Scenes::FindComponent<IWorldMap>();
    const Ref<NavigationGrid> grid = Scenes::FindComponent<NavigationGrid>();
    std::vector<Ref<MapInteractableObject>> left = map->Interactables()->Interactables();
    std::vector<std::string> faults;
    // A monster's leader is a rival's hero: the player should never meet across the field a hero of its own.
    std::vector<Ref<Hero>> ownable;
    for (const Ref<CardUnlocking>& unlocks : Content::All<CardUnlocking>()) {
        for (const ArenaRankCards& rank : unlocks->GetUnlockedCardsToRank(std::numeric_limits<int>::max())) {
            std::ranges::copy(rank.HeroCards, std::back_inserter(ownable));
        }
    }
    for (const Ref<MapInteractableObject>& object : left) {
        for (const auto& fight : object->GetComponents<StartBattleBehaviour>()) {
            const Ref<Hero>& leader = fight->Leader().Hero;
            if (leader && std::ranges::find(ownable, leader) != ownable.end()) {
                faults.push_back(object->Name() + " is led by " + leader->AssetName() + ", a hero that a rank unlocks");
            }
        }
    }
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
