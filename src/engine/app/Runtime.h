#pragma once

#include "engine/core/DateTime.h"
#include "engine/math/Vectors.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Engine {

/// How a game is started.
struct LaunchOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path CloudFile;    ///< Empty for the default.
    std::filesystem::path SettingsFile; ///< Empty for the default.
    Vector2Int WindowSize{1280, 720};
    bool Fullscreen = false;
    bool Debug = false;
    /// Nothing is ever drawn, so what only the picture needs may be left out: animators move no fields, although
    /// their states, times and events run as ever. Rules must not read what is left out.
    bool Headless = false;

    /// Whether to load the content that the build has packed. Tests of the lower layers bring their own.
    bool ShippedContent = true;
    /// Fixes every random generator.
    std::optional<std::uint64_t> Seed;
    /// Starts a virtual wall clock at that moment (UTC, which is also its local time). It moves only with the frames.
    std::optional<DateTime> VirtualClock;
};

/// A system that works in every frame, such as input, the canvas or the local store. It lives as long as the runtime,
/// through restarts, and goes after the last scene has; `Runtime::Get` makes it on first use.
///
/// A frame runs: BeginFrame, starts, fixed steps, `EveryFrame`, waits, tweens, Animate, `AfterEveryFrame`, destruction,
/// Layout, Draw, end-of-frame waits, EndFrame.
class Module {
public:
    virtual ~Module() = default;

    virtual void BeginFrame() {}
    virtual void Animate() {}
    virtual void Layout() {}
    virtual void Draw() {}
    /// Also after the callbacks of a pause, a restart and a quit.
    virtual void EndFrame() {}
    virtual void PauseChanged(bool paused) {}
    /// The scenes are gone, and globals and assets are about to go: at a restart, and at the end.
    virtual void Reset() {}
};

/// One game in this process, from launch to quit, without a window. There is one at a time.
class Runtime {
public:
    explicit Runtime(LaunchOptions options);
    Runtime(const Runtime&) = delete;
    /// Tells the components that the game quits, and destroys everything.
    ~Runtime();

    /// Throws if no game is running.
    static Runtime& Current();
    static bool Exists();

    /// The running game's module of that class.
    template <class T>
    static T& Get() {
        Runtime& runtime = Current();
        Module* found = runtime.FindModule(typeid(T));
        return static_cast<T&>(found ? *found : runtime.AddModule(typeid(T), std::make_unique<T>()));
    }
    /// The same without making it; none also when no game is running.
    template <class T>
    static T* Find() {
        return Exists() ? static_cast<T*>(Current().FindModule(typeid(T))) : nullptr;
    }
    /// Installs a module that needs arguments, to be found as a `T`.
    template <class T>
    T& Add(std::unique_ptr<T> module) {
        return static_cast<T&>(AddModule(typeid(T), std::move(module)));
    }

    const LaunchOptions& Options() const { return m_Options; }

    /// Runs one frame, `elapsed` of real time after the last.
    void Step(TimeSpan elapsed);
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    void SetFocused(bool focused);

    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    void RequestRestart(std::string firstScene) { m_RestartScene = std::move(firstScene); }

    int FrameCap() const { return m_FrameCap; }
    void SetFrameCap(int framesPerSecond) { m_FrameCap = framesPerSecond; }

private:
    struct Installed {
        const std::type_info* Type;
        std::unique_ptr<Module> Instance;
    };

    Module* FindModule(const std::type_info& type) const;
    Module& AddModule(const std::type_info& type, std::unique_ptr<Module> module);
    void RunModules(void (Module::*phase)());
    void ClearGame();

    LaunchOptions m_Options;
    std::vector<Installed> m_Modules;
    std::optional<std::string> m_RestartScene;
    float m_FixedBacklog = 0; ///< Game seconds not yet covered by fixed steps.
    int m_FrameCap = 60;
    bool m_Paused = false;
    bool m_Focused = true;
    bool m_QuitRequested = false;
};

} // namespace Engine
