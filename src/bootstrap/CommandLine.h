#pragma once

#include "engine/app/Runtime.h"

namespace CLI {
class App;
}

namespace Dorevi {

/// Has the parser fill `options` from the game's options. It leaves the data folder alone unless one is given.
void AddGameOptions(CLI::App& parser, Engine::LaunchOptions& options);

/// Gives an exit status if the program should end at once: after `--help`, `--version` or a mistake.
std::optional<int> ReadCommandLine(int count, char** arguments, Engine::LaunchOptions& options);

} // namespace Dorevi
