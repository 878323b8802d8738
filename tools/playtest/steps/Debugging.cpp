/*
 * Script steps that restart the game in debug mode, run a console command, and wait for the game
 * to quit.
 */
#include "platform/CommandConsole.h"
#include "playtest/Game.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

void StartForDebugging(Game& game, const Arguments&) {
    // Set before the restart, so that the game comes up again with it already on.
    game.SetDebug(true);
    game.Restart();
}

void RunInConsole(Game& game, const Arguments& arguments) {
    Platform::CommandConsole::Get().Run(arguments.From(0));
    game.Step();
}

void WaitForQuit(Game& game, const Arguments&) {
    if (!game.RunUntil([&] { return game.Runtime().QuitRequested(); }, Game::LongestWait)) {
        throw Engine::Error("the game is still running");
    }
}

const Added s_Steps(Step{"wait-quit", "", WaitForQuit}, Step{"debug", "", StartForDebugging, true},
                    Step{"console", "COMMAND", RunInConsole});

} // namespace
} // namespace Playtest
