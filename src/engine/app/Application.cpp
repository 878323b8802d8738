/*
 * Passes calls about the game as a whole on to the current runtime. Without a running game they
 * throw, except `IsDebugBuild`, which then answers false.
 */
#include "engine/app/Application.h"

#include "engine/app/Runtime.h"

namespace Engine::Application {

bool IsDebugBuild() {
    return Runtime::Exists() && Runtime::Current().Options().Debug;
}

std::filesystem::path DataFolder() {
    return Runtime::Current().Options().DataFolder;
}

int FrameCap() {
    return Runtime::Current().FrameCap();
}

void SetFrameCap(int framesPerSecond) {
    // Whatever is not exactly 30 becomes 60, so 45 gives 60.
    Runtime::Current().SetFrameCap(framesPerSecond == 30 ? 30 : 60);
}

void Quit() {
    Runtime::Current().RequestQuit();
}

void Restart(std::string firstScene) {
    Runtime::Current().RequestRestart(std::move(firstScene));
}

} // namespace Engine::Application
