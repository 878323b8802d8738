/*
 * Owns one running game: its options, its modules and the order of work in a frame. `Step` moves
 * the clock and then takes the modules, the world, the scheduler and the tweens through their
 * phases. A restart and the end share `ClearGame`, but the modules themselves go only at the end.
 * The constructor registers the game as the current one, through which other code finds its
 * modules.
 */
#include "engine/app/Runtime.h"

#include "engine/content/Library.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenState.h"

#include <random>

namespace Engine {
namespace {

Runtime* s_Current = nullptr;

std::uint64_t FreshSeed() {
    std::random_device device;
    // Two draws of 32 bits fill the upper and the lower half.
    return std::uint64_t{device()} << 32 | device();
}

} // namespace

Runtime::Runtime(LaunchOptions options) : m_Options(std::move(options)) {
    if (s_Current) {
        throw Error("A game is running already; end it before starting another.");
    }
    Library::Current().Open(m_Options.ShippedContent);
    Clock::Current() = {.VirtualStart = m_Options.VirtualClock};
    Random::Seed(m_Options.Seed ? *m_Options.Seed : FreshSeed());
    // Set last, because no destructor would run to clear it if a step above threw.
    s_Current = this;
}

Runtime::~Runtime() {
    World::Current().AnnounceQuit();
    ClearGame();
    while (!m_Modules.empty()) {
        // Newest first, and taken off the list before it is destroyed, so that its destructor
        // finds only the modules that remain.
        const Installed last = std::move(m_Modules.back());
        m_Modules.pop_back();
    }
    // Cleared again for whatever the modules scheduled as they went.
    Scheduler::Current().Clear();
    s_Current = nullptr;
}

Runtime& Runtime::Current() {
    return s_Current ? *s_Current : throw Error("No game is running; make an Engine::Runtime first.");
}

bool Runtime::Exists() {
    return s_Current != nullptr;
}

void Runtime::Step(TimeSpan elapsed) {
    World& world = World::Current();
    Clock::Current().Advance(elapsed);

    RunModules(&Module::BeginFrame);
    world.RunStarts();
    // If the fixed step were 0.02 s, a frame of 0.05 s would run two steps and carry 0.01 s over
    // to the next. A short frame may run none.
    for (m_FixedBacklog += Time::Delta(); m_FixedBacklog >= Time::FixedDelta; m_FixedBacklog -= Time::FixedDelta) {
        world.RunHook(World::FixedStep);
    }
    world.RunHook(World::Update);
    Scheduler::Current().RunDue();
    TweenState::StepAll();
    // What came to life in this frame starts before it is first seen.
    world.RunStarts();
    RunModules(&Module::Animate);
    world.RunHook(World::LateUpdate);
    world.RunDestruction();
    RunModules(&Module::Layout);
    RunModules(&Module::Draw);
    Scheduler::Current().RunEndOfFrame();
    RunModules(&Module::EndFrame);

    if (m_RestartScene) {
        ClearGame();
        // The request is emptied before the load begins, so one made during the load waits for the
        // next frame's end.
        Scenes::Load(*std::exchange(m_RestartScene, std::nullopt));
    }
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) {
        return;
    }
    World::Current().AnnouncePause(paused);
    for (std::size_t index = 0; index < m_Modules.size(); ++index) {
        Catching("a pause", [&] { m_Modules[index].Instance->PauseChanged(paused); });
    }
    // No frame ends while the game is paused, so work left for the end of a frame is done now.
    RunModules(&Module::EndFrame);
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(m_Focused, focused) != focused) {
        World::Current().AnnounceFocus(focused);
    }
}

Module* Runtime::FindModule(const std::type_info& type) const {
    // Linked into one program, each class has one type_info, so the addresses tell them apart.
    const Installed* found = FindIf(m_Modules, [&](const Installed& each) { return each.Type == &type; });
    return found ? found->Instance.get() : nullptr;
}

Module& Runtime::AddModule(const std::type_info& type, std::unique_ptr<Module> module) {
    // The list may move as it grows, but each module has its own allocation, so references to it
    // stay valid.
    return *m_Modules.emplace_back(Installed{&type, std::move(module)}).Instance;
}

void Runtime::RunModules(void (Module::*phase)()) {
    // By index, because a phase may add a module through `Runtime::Get`, which would invalidate
    // iterators. An exception is reported and the next module still runs.
    for (std::size_t index = 0; index < m_Modules.size(); ++index) {
        try {
            (*m_Modules[index].Instance.*phase)();
        } catch (...) {
            ReportError(std::current_exception(), TypeName(*m_Modules[index].Type));
        }
    }
}

void Runtime::ClearGame() {
    // Scenes go first, while the modules, globals and assets that their components may use still
    // exist.
    World::Current().Clear();
    Detail::Frame::AbandonAll();
    RunModules(&Module::EndFrame);
    RunModules(&Module::Reset);
    Detail::ResetGlobals();
    Library::Current().Reset();
    TweenState::DropAll();
    Scheduler::Current().Clear();
    Time::SetScale(1);
}

} // namespace Engine
