#pragma once

#include <filesystem>
#include <string>

/// The running game as a whole.
namespace Engine::Application {

/// As "1.2.8".
std::string Version();
/// Whether it was started with `--debug`.
bool IsDebugBuild();
/// Where everything that the game stores goes.
std::filesystem::path DataFolder();

/// Frames a second at most: 30 or 60.
int FrameCap();
void SetFrameCap(int framesPerSecond);

/// Ends the game after this frame.
void Quit();
/// After this frame: destroys every scene, ends every task and tween, resets class-wide events, globals and assets,
/// and loads `firstScene`.
void Restart(std::string firstScene);

} // namespace Engine::Application
