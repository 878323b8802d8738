// Made-up battles on the real battle screen: steps for scripts, and the scene of the bench.

#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/grid/Arenas.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "playtest/Game.h"
#include "playtest/Script.h"
#include "playtest/battles/Matchmaker.h"
#include "profile/army/PlayerSetup.h"
#include "ui/battle/CombatScreen.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

/// The computer's brains keep using its power scores.
Global<Matchmaker> s_Matches;

void ShowMatch(Game& game, const Match& match) {
    GetService<Zelkra::IScreenManager>()->ShowScreen<CombatScreen>()->WithParams(match.Sides, match.Arena->Id());
    game.WaitFor("CombatScreen");
}

void StartFight(Game& game, const Arguments& arguments) {
    const auto stacks = arguments.Count() > 1 ? std::optional(arguments.Whole(1)) : std::nullopt;
    const Match match = s_Matches->Create(arguments.Whole(0), stacks);
    match.Sides[0]->Player()->SwapBrain(GetService<ICombatStateMachine>(), std::make_shared<DoreviHumanPlayerBrain>());
    ShowMatch(game, match);
}

void WaitForOrders(Game& game, const Arguments& arguments) {
    const Ref<ICombatStateMachine> machine = GetService<ICombatStateMachine>();
    game.Step();
    if (!game.RunUntil([&] { return machine->IsHumanPlayerTurn() && machine->CurrentPlayer()->AwaitsOrders(); },
                       Game::LongestWait)) {
        throw Error("the battle never waited for the player");
    }
    if (const std::string name = machine->CurrentPlayingUnit()->Name();
        arguments.Count() > 0 && name != arguments.From(0)) {
        throw Error("it is the turn of " + name);
    }
}

void BenchFullArmies(Game& game) {
    game.Start();
    Include(game, "hub");
    ShowMatch(game, s_Matches->Create(1, Matchmaker::MostStacks));
}

/// A fight between two computers never rests: the first side is handed to the player, whose turn is then waited for.
void AwaitThePlayer(Game& game) {
    GetService<ICombatStateMachine>()->ReplacePlayer(std::make_shared<DoreviHumanPlayerBrain>(), 0);
    WaitForOrders(game, Arguments(""));
}

const Added s_Parts(Step{"fight", "N [STACKS]", StartFight}, Step{"wait-orders", "[UNIT]", WaitForOrders},
                    BenchScene{"A battle of 7 stacks against 7", BenchFullArmies, AwaitThePlayer});

} // namespace
} // namespace Playtest
