#pragma once

#include "engine/app/Runtime.h"

struct SDL_Window;

namespace Engine {

/// A window with an OpenGL ES 3 context, which is current for as long as it lives.
class Window {
public:
    enum class Kind {
        Desktop,
        Offscreen ///< Needs no display.
    };

    /// The quick first half of opening a window, for those who want to know early. Throws if there is no display.
    static void Connect(Kind kind);

    /// Throws an `Error` of one sentence if there is no display or no OpenGL ES 3.
    Window(Kind kind, const char* title, const LaunchOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Tells why the game cannot run, and waits for the player to confirm. Does nothing without a desktop, or where the
    /// error stream is a terminal, on which the reason can be read.
    static void ShowRefusal(const char* title, const char* reason);

    /// In the units of the mouse, which are larger than pixels on some displays.
    Vector2Int Size() const;
    Vector2Int PixelSize() const;
    /// Shows what has been drawn.
    void Present();
    /// How many frames ago the picture that the window's back buffer now holds was shown: 1 for the last, 0 where the
    /// driver cannot tell, or the buffer holds nothing of use.
    int BufferAge() const;

private:
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    /// An offscreen window draws into one buffer, which showing never replaces.
    bool m_IsSingleBuffered = false;
};

} // namespace Engine
