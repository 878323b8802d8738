#pragma once

#include "engine/app/Window.h"

#include <functional>

namespace Dorevi {

constexpr const char* GameTitle = "Dorevi";
/// The scene from which the game loads all others.
constexpr const char* FirstScene = "First";

/// `$XDG_DATA_HOME/dorevi`. Throws if the user has no home.
std::filesystem::path DefaultDataFolder();

/// A game without any scene yet. Throws if its data folder cannot be used, as when another game runs on it.
std::unique_ptr<Engine::Runtime> Launch(const Engine::LaunchOptions& options);

struct WindowedGame {
    std::unique_ptr<Engine::Window> Window;
    std::unique_ptr<Engine::Runtime> Runtime; ///< Goes before its window.
};

/// A player's launch, up to the first picture. While the graphics driver starts, the game loads on another thread,
/// where `prepare` is called before the first scene. As a rule it is running by then; if not, the picture shows the
/// loading screen.
WindowedGame LaunchInWindow(
    Engine::Window::Kind kind, const Engine::LaunchOptions& options, const std::function<void()>& prepare = [] {});

} // namespace Dorevi
