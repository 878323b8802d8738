#pragma once

#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "playtest/Registry.h"

namespace Engine {
class Texture;
}

namespace Playtest {

/// The real game with the shipped content, offscreen, and a finger to play it with. Whatever cannot be done throws.
class Game {
public:
    enum class Mode {
        Blind,           ///< On the virtual clock, with nothing to draw on.
        Shots,           ///< On the virtual clock, drawn only for screenshots.
        RealTime,        ///< Every frame is waited for and drawn.
        AsPlayer,        ///< The same, but started already, exactly as a player's launch does it.
        Windowed,        ///< As `RealTime`, but in a window on the display, where a player's game would draw.
        AsPlayerWindowed ///< As `AsPlayer`, in a window on the display.
    };

    static constexpr int FramesPerSecond = 60;
    /// Seconds for which something that is about to be touched or read may take to arrive.
    static constexpr float Patience = 5;
    static constexpr float LongestWait = 60;

    /// It has no scene yet, and a fresh data folder unless the options name one.
    explicit Game(Engine::LaunchOptions options, Mode mode = Mode::Shots);
    Game(const Game&) = delete;
    ~Game();

    /// Begins the game as a player's launch does.
    void Start();
    bool WithTutorials = false; ///< For the next start. Without, they count as done.
    bool IsTranslated = false;  ///< Scripts quote English, so any text then passes for the one that they expect.
    /// The world is zoomed out to be seen whole, as no player sees it; so its targets are not measured.
    bool IsOverview = false;
    /// Quits properly, and after `closedFor` on the wall clock starts again on the same data.
    void Restart(Engine::TimeSpan closedFor = {});
    /// The same without starting.
    void Relaunch(Engine::TimeSpan closedFor = {});
    /// As `--debug` does, from the next launch on.
    void SetDebug(bool debug) { m_Options.Debug = debug; }
    Engine::Runtime& Runtime() { return *m_Runtime; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames on the real clock, untouched, at the rate at which a player's game runs then, and gives the real
    /// seconds that passed.
    double LeaveAlone(double seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds);
    /// By its class or its object's name. What is no screen or popup need only be active.
    void WaitFor(std::string_view view, float limitSeconds = LongestWait);

    /// A point at which a finger reaches an object of that path, as soon as there is one.
    Engine::Vector2 Reach(std::string_view path);
    void Tap(std::string_view path) { Tap(Reach(path)); }
    void Tap(Engine::Vector2 point, float heldSeconds = 0);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void Press(Engine::Key key);
    /// Runs frames until all input has been taken.
    void Flush();

    /// Saves the window, at its size, as a PNG file, which is below `ShotFolder` unless its path is absolute.
    void Shot(const std::filesystem::path& file);
    std::filesystem::path ShotFolder;
    Engine::Event<const std::filesystem::path&> OnShot;
    /// What the last shot saved.
    const std::shared_ptr<Engine::Texture>& LastShot() const { return m_LastShot; }
    /// What the window shows now, at its size.
    std::shared_ptr<Engine::Texture> Picture() const;

    /// What steps remember for later ones, also across restarts.
    std::map<std::string, std::int64_t> Notes;

    /// Those logged so far that nobody expected. Quitting may log more.
    const std::vector<std::string>& Errors() const { return m_Errors; }
    /// Takes the errors that contain the text off that list, and tells whether there were any.
    bool Expect(std::string_view error);
    void Quit() { m_Runtime.reset(); }

private:
    bool IsRealTime() const { return m_Mode != Mode::Blind && m_Mode != Mode::Shots; }
    void Launch();
    void SetUpTutorials() const;
    void Log(Engine::Console::Level level, std::string_view message);

    Engine::LaunchOptions m_Options;
    Mode m_Mode;
    std::filesystem::path m_FreshFolder; ///< Removed at the end.
    std::vector<std::string> m_Errors;
    Engine::FramePacer m_Pacer;
    std::unique_ptr<Engine::Window> m_Window;
    std::unique_ptr<Engine::Runtime> m_Runtime;
    std::shared_ptr<Engine::Texture> m_LastShot;
};

/// The options with a data folder named after that, new and empty, inside the one that they name; unchanged if they
/// name none, as each game then makes a fresh one of its own.
Engine::LaunchOptions WithFolderWithin(Engine::LaunchOptions options, std::string_view name);

} // namespace Playtest
