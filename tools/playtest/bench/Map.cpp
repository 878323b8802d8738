// A ride across the first map, with the camera following and the fog melting.

#include "map/walking/PlayerWorldMapMovement.h"
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

Task<> RideToAndFro(Ref<Dorevi::IWorldMapMovement> hero) {
    const Vector2 start = hero->WorldPosition(), bridge(17.5f, 8.5f);
    for (bool outwards = true; hero; outwards = !outwards) {
        co_await hero->MoveToDestinationAsync(outwards ? bridge : start, {});
    }
}

void Open(Game& game) {
    game.Start();
    Include(game, "map");
    RideToAndFro(Scenes::FindComponent<Dorevi::IWorldMapMovement>());
}

const Added s_Scene(BenchScene{"a ride across the map", Open});

} // namespace
} // namespace Playtest
