// A ride across the first map, with the camera following and the fog melting.

#include "map/walking/PlayerWorldMapMovement.h"
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

CancellationSource s_Riding;

Task<> RideToAndFro(Ref<Dorevi::IWorldMapMovement> hero, CancellationToken riding) {
    const Vector2 start = hero->WorldPosition(), bridge(17.5f, 8.5f);
    for (bool outwards = true; hero && !riding.IsCanceled(); outwards = !outwards) {
        co_await hero->MoveToDestinationAsync(outwards ? bridge : start, riding);
    }
}

void Open(Game& game) {
    game.Start();
    Include(game, "map");
    s_Riding = {};
    RideToAndFro(Scenes::FindComponent<Dorevi::IWorldMapMovement>(), s_Riding.Token());
}

/// A ride never comes to rest: the map at rest is the map with the hero standing still.
void Halt(Game& game) {
    s_Riding.Cancel();
    const Ref<Dorevi::IWorldMapMovement> hero = Scenes::FindComponent<Dorevi::IWorldMapMovement>();
    hero->Stop();
    if (!game.RunUntil([&] { return !hero->IsMoving(); }, 5)) {
        throw Error("The hero rode on after being stopped.");
    }
}

const Added s_Scene(BenchScene{"a ride across the map", Open, Halt});

} // namespace
} // namespace Playtest
