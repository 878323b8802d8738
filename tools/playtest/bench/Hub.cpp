/*
 * Registers a bench scene that starts the game and plays the "hub" steps.
 */
#include "playtest/Script.h"

namespace Playtest {
namespace {

void Open(Game& game) {
    game.Start();
    Include(game, "hub");
}

const Added s_Scene(BenchScene{"The hub", Open});

} // namespace
} // namespace Playtest
