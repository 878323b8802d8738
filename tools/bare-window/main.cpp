// The least that any game does: it opens a window and shows one frame. `playtest bench` measures against it.
// It prints its memory statistics once the frame is done.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <fstream>
#include <iostream>

int main(int count, char** arguments) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, SDL_atoi(arguments[1]), SDL_atoi(arguments[2]), SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::cout << std::ifstream("/proc/self/statm").rdbuf() << std::flush;
    SDL_Quit();
}
