/*
 * Reads the command line, opens the game in a desktop window and runs its main loop; an exception
 * on the way is shown to the player and ends the program with a failure status.
 */
#include "bootstrap/CommandLine.h"
#include "bootstrap/Launch.h"
#include "engine/app/MainLoop.h"

#include <iostream>

using namespace Dorevi;
using namespace Engine;

int main(int count, char** arguments) try {
    LaunchOptions options;
    // A status means that the run is already settled, so no window is made.
    if (const std::optional<int> status = ReadCommandLine(count, arguments, options)) {
        return *status;
    }
    if (options.DataFolder.empty()) {
        options.DataFolder = DefaultDataFolder();
    }

    const WindowedGame game = LaunchInWindow(Window::Kind::Desktop, options);
    RunMainLoop(*game.Runtime, *game.Window);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    Window::ShowRefusal(GameTitle, error.what());
    return EXIT_FAILURE;
}
