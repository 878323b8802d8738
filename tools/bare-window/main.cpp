// The least that any game does: it opens a window and shows one frame. `playtest bench` measures against it.
// It prints its memory statistics once the frame is done.
//
// With --window it does so in a window on the real display instead. With --stay it also keeps that window open, drawing
// again only when the window system asks, until it is closed: what a game costs at rest is measured beside it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

void Show(SDL_Window* window) {
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
}

void StayUntilClosed(SDL_Window* window) {
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Show(window);
        }
    }
}

} // namespace

int main(int count, char** arguments) {
    const bool stay = count == 4 && std::strcmp(arguments[3], "--stay") == 0;
    const bool onDisplay = stay || (count == 4 && std::strcmp(arguments[3], "--window") == 0);
    if (!onDisplay) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if ((count != 3 && !onDisplay) || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, SDL_atoi(arguments[1]), SDL_atoi(arguments[2]), SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        return EXIT_FAILURE;
    }
    Show(window);
    std::cout << std::ifstream("/proc/self/statm").rdbuf() << std::flush;
    if (stay) {
        StayUntilClosed(window);
    }
    SDL_Quit();
}
