/*
 * Adds trophies to the player's score, dropping any fraction: 2.9 adds 2.
 */
#include "playtest/Script.h"
#include "profile/player/IPlayerDetails.h"

namespace Playtest {
namespace {

void AddTrophies(Game&, const Arguments& arguments) {
    Dorevi::GetService<Dorevi::IPlayerDetails>()->AddScore(static_cast<int>(arguments.Number(0)));
}

const Added s_Step(Step{"trophies", "N", AddTrophies});

} // namespace
} // namespace Playtest
