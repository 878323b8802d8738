#pragma once

#include "engine/app/Runtime.h"

namespace Dorevi {

constexpr const char* GameTitle = "Dorevi";
/// The scene from which the game loads all others.
constexpr const char* FirstScene = "First";

/// `$XDG_DATA_HOME/dorevi`. Throws if the user has no home.
std::filesystem::path DefaultDataFolder();

/// A game without any scene yet. Throws if its data folder cannot be used, as when another game runs on it.
std::unique_ptr<Engine::Runtime> Launch(const Engine::LaunchOptions& options);

} // namespace Dorevi
