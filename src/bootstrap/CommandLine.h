#pragma once

#include "engine/app/Runtime.h"

namespace CLI {
class App;
}

namespace Dorevi {

/// What `--help` says of the language of a first start.
inline constexpr std::string_view FirstLanguageHelp =
    "A first start speaks the language of the system's locale (LC_ALL, LC_MESSAGES, then LANG: de_AT.UTF-8 gives "
    "German) where the game has it, and English otherwise; from then on the player's choice stands.";

/// Has the parser fill `options` from the game's options. It leaves the data folder alone unless one is given.
void AddGameOptions(CLI::App& parser, Engine::LaunchOptions& options);

/// Gives an exit status if the program should end at once: after `--help`, `--version` or a mistake.
std::optional<int> ReadCommandLine(int count, char** arguments, Engine::LaunchOptions& options);

} // namespace Dorevi
