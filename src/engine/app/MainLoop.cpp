/*
 * Runs the game in its window: SDL events become calls on the input, the runtime and the renderer,
 * and the runtime is stepped at an even pace. Each round handles events while it waits for the
 * next frame, sleeps out the remainder, drains the queue and steps with the time since the last
 * frame. When the game is at rest, the wait grows longer.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <thread>

namespace Engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

/// How often a paused game looks for events.
constexpr std::chrono::milliseconds s_PausedInterval(100);

std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                           {SDLK_AC_BACK, Key::Escape},
                                                           {SDLK_RETURN, Key::Enter},
                                                           {SDLK_KP_ENTER, Key::Enter},
                                                           {SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_DELETE, Key::Delete},
                                                           {SDLK_HOME, Key::Home},
                                                           {SDLK_END, Key::End},
                                                           {SDLK_LEFT, Key::Left},
                                                           {SDLK_RIGHT, Key::Right},
                                                           {SDLK_UP, Key::Up},
                                                           {SDLK_DOWN, Key::Down}};
    // `FindIf` gives a null pointer for a key that is not in the table, and such keys are ignored.
    const auto* found = FindIf(keys, [code](const auto& each) { return each.first == code; });
    return found ? std::optional(found->second) : std::nullopt;
}

/// Passes the desktop's events on to the game. SDL reports the first finger as the mouse.
class EventPump {
public:
    EventPump(Runtime& runtime, Window& window, Renderer& renderer)
        : m_Runtime(runtime), m_Window(window), m_Renderer(renderer) {}

    void Run() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
    }

    /// Sleeps until that moment, or until an event comes, which it handles. Whether one came.
    bool WaitUntil(FramePacer::Clock::time_point until) {
        // The cast cuts to whole milliseconds, so with 0.6 ms left this returns at once.
        // `FramePacer::Wait` sleeps out that remainder.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - FramePacer::Clock::now());
        SDL_Event event;
        if (left.count() <= 0 || !SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) {
            return false;
        }
        Handle(event);
        return true;
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return m_Runtime.RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_MOUSEMOTION:
            return Input::FeedPointerMove(OnScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button);
        case SDL_MOUSEWHEEL:
            return Input::FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Both events may come for one change, which does no harm, as `SetPaused` ignores a
            // state it already has.
            return m_Runtime.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            m_Renderer.Invalidate();
            return m_Runtime.SetPaused(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return m_Renderer.Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return m_Runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_LEAVE:
            // A drag goes on beyond the window's edge.
            if (!m_Pressing) {
                Input::FeedPointerLeave();
            }
            return;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        // Kept up to date for `HandleWindow`, which ignores the pointer's leaving while the button
        // is held.
        m_Pressing = event.state == SDL_PRESSED;
        (m_Pressing ? Input::FeedPointerDown : Input::FeedPointerUp)(OnScreen(event.x, event.y));
        // A lifted finger hovers nowhere, unlike a mouse, so the pointer leaves the screen after
        // the release.
        if (!m_Pressing && event.which == SDL_TOUCH_MOUSEID) {
            Input::FeedPointerLeave();
        }
    }

    // Repeats of the other keys are passed on, so that holding Backspace goes on deleting.
    static void HandleKey(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = KeyOf(event.keysym.sym);
        // Holding Escape goes back once.
        if (key && !(event.repeat && key == Key::Escape)) {
            Input::FeedKey(*key, event.state == SDL_PRESSED);
        }
    }

    // Half is added to aim at the middle of a pixel: the corner pixel (0, 0) becomes (0.5, 0.5)
    // before it is scaled.
    Vector2 OnScreen(int x, int y) const { return Screen::FromWindow(Vector2(x, y) + 0.5f, m_Window.Size()); }

    Runtime& m_Runtime;
    Window& m_Window;
    Renderer& m_Renderer;
    bool m_Pressing = false;
};

/// When the rest was last postponed, in real time since the start.
struct RestKeeper final : Module {
    // Held in a module rather than a static, so that it ends with its runtime and the next game
    // gets its own.
    TimeSpan LastPostponed;
};

} // namespace

// Counts from the last due moment, but never gives one in the past. At 60 frames a second, a frame
// that took 40 ms makes the next due now, and the missed ones are not made up in a burst. A rate
// below 1 counts as 1, which avoids a division by zero.
FramePacer::Clock::time_point FramePacer::Due(int framesPerSecond) const {
    return std::max(m_Due + Ticks(TimeSpan::TicksPerSecond / std::max(framesPerSecond, 1)), Clock::now());
}

TimeSpan FramePacer::Wait(int framesPerSecond) {
    // The plan is stored before the sleep, so waking a little late does not shift the frames after
    // it.
    m_Due = Due(framesPerSecond);
    std::this_thread::sleep_until(m_Due);
    return Hurry();
}

TimeSpan FramePacer::Hurry() {
    const Ticks elapsed = std::chrono::duration_cast<Ticks>(Clock::now() - m_Last);
    // Moves on by the whole ticks just counted, not to the present moment. The fraction that the
    // cast cut off is counted in the next frame, so rounding loses no time.
    m_Last += elapsed;
    return {elapsed.count()};
}

// Both times must have passed, so either an input or a call of `PostponeRest` wakes the game.
bool AtRest() {
    return Input::Untouched() >= RestAfter && Unhurried() >= RestAfter;
}

int FrameRateNow(const Runtime& runtime) {
    // The smaller rate wins: a cap of 30 or 60 gives 15 at rest.
    return AtRest() ? std::min(runtime.FrameCap(), RestingFrameRate) : runtime.FrameCap();
}

void PostponeRest() {
    // Needs a running game, since `Runtime::Get` throws without one.
    Runtime::Get<RestKeeper>().LastPostponed = Time::RealSinceStart();
}

TimeSpan Unhurried() {
    return Time::RealSinceStart() - Runtime::Get<RestKeeper>().LastPostponed;
}

void RunMainLoop(Runtime& runtime, Window& window) {
    EventPump events(runtime, window, *Runtime::Find<Renderer>());
    FramePacer pacer;
    while (!runtime.QuitRequested()) {
        if (runtime.IsPaused()) {
            // No frame is stepped or paced here, so this sleep alone keeps the loop from spinning.
            std::this_thread::sleep_for(s_PausedInterval);
            events.Run();
            continue;
        }
        // At rest the next frame is far off: the first input brings it as soon as the frame cap allows.
        while (events.WaitUntil(pacer.Due(FrameRateNow(runtime)))) {
        }
        // The rate is asked for again, as an input handled above may have ended the rest. If it
        // came 20 ms after the last frame, the resting rate would wait until about 67 ms, but at
        // 60 the frame is due already.
        const TimeSpan elapsed = pacer.Wait(FrameRateNow(runtime));
        // Takes in what arrived during the last sleep, so that the frame sees the newest input.
        events.Run();
        // The events just handled may have paused the game, so the check at the top of the loop is
        // not enough.
        if (!runtime.IsPaused()) {
            runtime.Step(elapsed);
        }
    }
}

} // namespace Engine
