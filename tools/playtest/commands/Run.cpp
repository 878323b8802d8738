/*
 * Plays a script from a file or the standard input, and succeeds only if the game has logged no
 * error by the time it has quit.
 */
#include "playtest/Script.h"

#include <iostream>

namespace Playtest {
namespace {

bool Run(const Invocation& invocation, Engine::Value& summary) {
    Game game(invocation.Options);
    const std::string& file = invocation.Argument;
    summary.Set("steps", file == "-" ? PlayScript(game, std::cin, "line") : PlayScript(game, file));
    game.Quit();
    summary.Set("errors", game.Errors().size());
    return game.Errors().empty();
}

const Added s_Command(Command{"run", "FILE", "Plays a script; - reads it from the standard input", Run});

} // namespace
} // namespace Playtest
