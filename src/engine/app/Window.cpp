#include "engine/app/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr Vector2Int s_SmallestSize{320, 180};

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

bool ConnectToDisplay() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    // Left to itself, SDL would settle for a driver that shows nothing.
    const std::string drivers =
        std::string(IsSet("DISPLAY") ? "x11," : "") + (IsSet("WAYLAND_DISPLAY") ? "wayland" : "");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    return !drivers.empty() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool StartOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads its events, so a signal must end the process as usual instead of becoming one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Graphics drivers lose memory each time they are unloaded, which would drown our own leaks in the sanitizer's report.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) {
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// What little of EGL the window asks for, found at run time through SDL, which may not use EGL at all.
namespace Egl {

using Handle = void*;
constexpr int Draw = 0x3059, SwapBehaviour = 0x3093, BufferPreserved = 0x3094, BufferAge = 0x313D;

Handle CurrentDisplay() {
    static const auto current = reinterpret_cast<Handle (*)()>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
    return current ? current() : nullptr;
}

Handle CurrentSurface() {
    static const auto current = reinterpret_cast<Handle (*)(int)>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
    return current && CurrentDisplay() ? current(Draw) : nullptr;
}

std::optional<int> Query(int attribute) {
    static const auto query =
        reinterpret_cast<unsigned (*)(Handle, Handle, int, int*)>(SDL_GL_GetProcAddress("eglQuerySurface"));
    int value = 0;
    const Handle surface = CurrentSurface();
    return query && surface && query(CurrentDisplay(), surface, attribute, &value) ? std::optional(value)
                                                                                   : std::nullopt;
}

void Set(int attribute, int value) {
    static const auto set =
        reinterpret_cast<unsigned (*)(Handle, Handle, int, int)>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
    if (const Handle surface = CurrentSurface(); set && surface) {
        set(CurrentDisplay(), surface, attribute, value);
    }
}

} // namespace Egl

} // namespace

void Window::Connect(Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL the window can keep its picture between frames, so that a frame need only copy what changed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!(kind == Kind::Desktop ? ConnectToDisplay() : StartOffscreen())) {
        const std::string reason = *SDL_GetError() ? Format(" ({0})", SDL_GetError()) : "";
        throw Error(kind == Kind::Desktop
                        ? Format("There is no display to open a window on{0}; start the game from a desktop.", reason)
                        : Format("This SDL cannot draw without a display{0}.", reason));
    }
}

Window::Window(Kind kind, const char* title, const LaunchOptions& options)
    : m_IsSingleBuffered(kind == Kind::Offscreen) {
    Connect(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const bool fillsScreen = options.Fullscreen && kind == Kind::Desktop;
    Vector2Int size = options.WindowSize;
    // Made at the display's own size, so that it fills it also where no window manager enlarges it.
    if (SDL_DisplayMode display; fillsScreen && SDL_GetDesktopDisplayMode(0, &display) == 0) {
        size = {display.w, display.h};
    }
    const auto open = [&] {
        m_Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (fillsScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    };
    open();
    if (!m_Context && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // A driver that offers OpenGL ES only through GLX still runs the game, copying the whole picture each frame.
        if (m_Window) {
            SDL_DestroyWindow(m_Window);
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        open();
    }
    if (!m_Context) {
        const std::string reason = SDL_GetError();
        Close();
        throw Error("The game needs OpenGL ES 3, which this graphics driver does not offer (" + reason + ").");
    }
    if (kind == Kind::Desktop) {
        SDL_SetWindowMinimumSize(m_Window, s_SmallestSize.x, s_SmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
    // Where the driver allows it; `BufferAge` tells.
    Egl::Set(Egl::SwapBehaviour, Egl::BufferPreserved);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    KeepLibrariesLoaded();
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowRefusal(const char* title, const char* reason) {
    const bool hasDesktop = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
    // Whoever names a driver is a tool or a test, and must not be kept waiting.
    if (hasDesktop && !IsSet("SDL_VIDEODRIVER") && !isatty(STDERR_FILENO)) {
        // The box does not wrap its lines.
        const std::string lines = ReplaceAll(reason, ". ", ".\n");
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, lines.c_str(), nullptr);
    }
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

int Window::BufferAge() const {
    if (m_IsSingleBuffered) {
        return 1;
    }
    if (const std::optional<int> age = Egl::Query(Egl::BufferAge); age && *age > 0) {
        return *age;
    }
    return Egl::Query(Egl::SwapBehaviour) == Egl::BufferPreserved ? 1 : 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
    // Nothing waits for an offscreen frame, so the driver would heap them up unfinished.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        glFinish();
    }
}

} // namespace Engine
