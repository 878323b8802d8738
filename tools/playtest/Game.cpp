/*
 * Runs the game for tests: launches it, steps it frame by frame, feeds it input and gathers its
 * errors. Without real time a virtual clock and frames of fixed length take the place of waiting;
 * with it, m_Pacer sets the pace. Taps, drags, key presses and waits all come down to Step, which
 * throws once the game has asked to quit. Start loads the first scene after a launch. Relaunch
 * replaces the runtime but keeps the data folder, so the new run finds the data of the old one.
 */
#include "playtest/Game.h"

#include "bootstrap/Launch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "platform/Settings.h"
#include "playtest/Sight.h"

#include <iostream>

using namespace Engine;

namespace Playtest {

namespace {

std::filesystem::path MakeFreshFolder() {
    // mkdtemp replaces the X's in this string, which then holds the name of the new folder.
    std::string pattern = std::filesystem::temp_directory_path() / "dorevi-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make a folder like " + pattern);
    }
    return pattern;
}

} // namespace

LaunchOptions WithFolderWithin(LaunchOptions options, std::string_view name) {
    if (!options.DataFolder.empty()) {
        std::string folder;
        for (const char each : name) {
            // "Buy: Milk 2" becomes "buy--milk-2", so names that differ only in case or
            // punctuation share a folder. The casts are there because isalnum and tolower are
            // undefined for most negative values.
            const bool keeps = std::isalnum(static_cast<unsigned char>(each)) || each == '-' || each == '_';
            folder += keeps ? static_cast<char>(std::tolower(static_cast<unsigned char>(each))) : '-';
        }
        options.DataFolder /= folder;
        std::filesystem::remove_all(options.DataFolder);
        std::filesystem::create_directories(options.DataFolder);
    }
    return options;
}

Game::Game(LaunchOptions options, Mode mode) : m_Options(std::move(options)), m_Mode(mode) {
    if (!IsRealTime() && !m_Options.VirtualClock) {
        m_Options.VirtualClock = DateTime::FromDate(2030, 1, 8, 12);
    }
    if (m_Options.DataFolder.empty()) {
        // Only a folder made here is noted in m_FreshFolder, so the destructor removes it and
        // leaves a caller's folder alone.
        m_Options.DataFolder = m_FreshFolder = MakeFreshFolder();
    }
    m_Options.Headless = mode == Mode::Blind;
    if (mode == Mode::AsPlayer || mode == Mode::AsPlayerWindowed) {
        const Window::Kind kind = mode == Mode::AsPlayer ? Window::Kind::Offscreen : Window::Kind::Desktop;
        auto started = Dorevi::LaunchInWindow(kind, m_Options, [this] { SetUpTutorials(); });
        m_Window = std::move(started.Window);
        m_Runtime = std::move(started.Runtime);
    } else {
        if (mode != Mode::Blind) {
            const Window::Kind kind = mode == Mode::Windowed ? Window::Kind::Desktop : Window::Kind::Offscreen;
            m_Window = std::make_unique<Window>(kind, Dorevi::GameTitle, m_Options);
        }
        Launch();
    }
    // The sink holds this object's address, so the destructor has to take it away.
    Console::SetSink(std::bind_front(&Game::Log, this));
}

Game::~Game() {
    // The game closes first, so that its last messages still reach Log and the folder goes only
    // after the runtime.
    Quit();
    Console::SetSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_FreshFolder, ignored);
}

void Game::Launch() {
    m_Runtime = Dorevi::Launch(m_Options);
    if (m_Window) {
        using enum Renderer::Drawing;
        m_Runtime->Add(std::make_unique<Renderer>(*m_Window, IsRealTime() ? EveryChange : CapturesOnly));
    }
}

void Game::Log(Console::Level level, std::string_view message) {
    if (level == Console::Level::Error) {
        // An error of every frame is shown once.
        if (!Contains(m_Errors, message)) {
            std::cerr << "error: " << message << '\n';
        }
        // Repeats are recorded though not printed; Expect removes all that match at once.
        m_Errors.emplace_back(message);
    } else if (level == Console::Level::Warning || m_Options.Debug) {
        std::cerr << (level == Console::Level::Warning ? "warning: " : "") << message << '\n';
    }
}

bool Game::Expect(std::string_view error) {
    return std::erase_if(m_Errors, [&](const std::string& each) { return each.find(error) != each.npos; }) > 0;
}

void Game::SetUpTutorials() const {
    Platform::Settings::Get().Override("Tutorial.CountAsDone", WithTutorials ? 0 : 1);
}

void Game::Start() {
    SetUpTutorials();
    Scenes::Load(Dorevi::FirstScene);
}

void Game::Restart(TimeSpan closedFor) {
    Relaunch(closedFor);
    Start();
}

void Game::Relaunch(TimeSpan closedFor) {
    // On the real clock closedFor has no effect.
    if (m_Options.VirtualClock) {
        m_Options.VirtualClock = Time::UtcNow() + closedFor;
    }
    // Another seed, or every launch would draw the same numbers and identifiers again.
    if (m_Options.Seed) {
        // The next seed is drawn from the last, so a series of relaunches can be repeated from the
        // first seed.
        m_Options.Seed = RandomSource(*m_Options.Seed).NextBits();
    }
    Quit();
    Launch();
}

void Game::Step(int frames) {
    // Rounded up, so that a second's worth of frames does not fall short of a second: 100 ticks
    // over 30 frames would give 4, not 3.
    constexpr TimeSpan frame{(TimeSpan::TicksPerSecond + FramesPerSecond - 1) / FramesPerSecond};
    for (; frames > 0; --frames) {
        if (m_Runtime->QuitRequested()) {
            throw Error("the game has quit");
        }
        m_Runtime->Step(IsRealTime() ? m_Pacer.Wait(FramesPerSecond) : frame);
    }
}

double Game::LeaveAlone(double seconds) {
    if (!IsRealTime()) {
        throw Error("Only a game on the real clock can be left alone.");
    }
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> passed{};
    // Goes by measured time, as the frame rate may change on the way. The last frame can
    // overshoot, so the time that really passed is returned.
    for (; passed.count() < seconds; passed = std::chrono::steady_clock::now() - start) {
        if (m_Runtime->QuitRequested()) {
            throw Error("the game has quit");
        }
        m_Runtime->Step(m_Pacer.Wait(std::min(FramesPerSecond, FrameRateNow(*m_Runtime))));
    }
    return passed.count();
}

void Game::Wait(float seconds) {
    Step(RoundToInt(seconds * FramesPerSecond));
}

bool Game::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step and once more after the last, so a limit of 0 still
    // gives it one chance.
    for (int left = RoundToInt(limitSeconds * FramesPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Game::WaitFor(std::string_view view, float limitSeconds) {
    if (!RunUntil([&] { return IsShowing(view); }, limitSeconds)) {
        throw Error(Format("{0} did not come within {1} s; the top view is {2}", view, limitSeconds, TopViewName()));
    }
}

Vector2 Game::Reach(std::string_view path) {
    std::optional<Vector2> point;
    const auto find = [&] {
        const std::vector<Ref<SceneObject>> objects = ObjectsAt(path);
        return std::ranges::any_of(objects, [&](const auto& each) { return (point = TouchPoint(*each)).has_value(); });
    };
    // Success means that point is set, so it can be dereferenced below. After a failure the
    // objects are looked up again to say why.
    if (!RunUntil(find, Patience)) {
        const std::vector<Ref<SceneObject>> objects = ObjectsAt(path);
        throw Error(objects.empty() ? Format("no active object has the path {0}", path)
                                    : WhyUntouchable(*objects.front()));
    }
    return *point;
}

void Game::Tap(Vector2 point, float heldSeconds) {
    if (!Screen::SafeArea().Contains(point)) {
        throw Error(Format("{0}, {1} is off the screen", point.x, point.y));
    }
    // Each event is flushed before the next, so the hold is counted from when the press has been
    // taken in.
    Input::FeedPointerDown(point);
    Flush();
    Wait(heldSeconds);
    Input::FeedPointerUp(point);
    Flush();
    Input::FeedPointerLeave();
    Flush();
}

void Game::Drag(Vector2 from, Vector2 to) {
    constexpr int movingFrames = 20;
    // The finger rests before it lifts, so that nothing is flung beyond the end.
    constexpr int restingFrames = 20;
    Input::FeedPointerDown(from);
    Flush();
    // Starts at 1, since the finger is already down at the start: frame 10 is halfway and frame 20
    // reaches the end.
    for (int frame = 1; frame <= movingFrames; ++frame) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / movingFrames));
        Flush();
    }
    Step(restingFrames);
    Input::FeedPointerUp(to);
    Flush();
    Input::FeedPointerLeave();
    Flush();
}

void Game::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::FeedKey(key, down);
        Flush();
    }
}

void Game::Flush() {
    while (Input::HasPending()) {
        Step();
    }
}

std::shared_ptr<Texture> Game::Picture() const {
    return Screen::CaptureWindow();
}

void Game::Shot(const std::filesystem::path& file) {
    // An absolute path in file replaces ShotFolder altogether.
    std::filesystem::path target = std::filesystem::absolute(ShotFolder / file);
    if (!target.has_extension()) {
        target += ".png";
    }
    std::filesystem::create_directories(target.parent_path());
    m_LastShot = Picture();
    m_LastShot->SavePng(target);
    // Raised once the file is written, so listeners can open it.
    OnShot.Raise(target);
}

} // namespace Playtest
