/*
 * Takes the game from loading its scenes to running, and passes the application's events on to the
 * services. WhenCreated subscribes to the loader before StartUp sets it to work, so that
 * ScenesLoaded cannot miss the event. ScenesLoaded then registers, initialises and starts the
 * services, in that order. Frames reach them only once StartUp has finished, while focus and exit
 * events need no more than the event aggregator.
 */
#include "bootstrap/DoreviGameContext.h"

#include "bootstrap/SceneLoader.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/events/ApplicationEvents.h"
#include "framework/logging/Log.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;
using ObjectExtensions::OfType;

namespace Dorevi {

namespace {
const Logger s_Log = LoggingConfiguration::GetLogger<DoreviGameContext>();
}

void DoreviGameContext::Describe(Class<DoreviGameContext>& type) {
    type.Required("Loader", &DoreviGameContext::m_Loader)
        .Field("LoadingClearDelayMilliseconds", &DoreviGameContext::m_LoadingClearDelayMilliseconds)
        .Field("Debug", &DoreviGameContext::m_Debug);
}
ENGINE_CLASS(DoreviGameContext, Component);

void DoreviGameContext::WhenCreated() {
    Log::SetEnabled(Application::IsDebugBuild());
    m_Loader->OnAllScenesLoaded.Subscribe(this, &DoreviGameContext::ScenesLoaded);
    m_IndependentServicesInstaller = GetComponentsInChildren<IServiceInstaller>();
    BecomeInstance();
}

Task<> DoreviGameContext::StartUp() {
    try {
        co_await m_Loader->LoadScenes();
    } catch (const Canceled&) {
        // A cancelled load is no failure, so it passes through without a report or a call to Fail.
        throw;
    } catch (const std::exception&) {
        ReportError(std::current_exception(), "start-up");
        // The failure may have come after the aggregator was fetched. Without it, focus and exit
        // events no longer reach services that are only half started.
        m_EventAggregator = nullptr;
        m_Loader->Fail();
        co_return;
    }
    co_await WaitRealSeconds(static_cast<float>(m_LoadingClearDelayMilliseconds) / 1000);
    m_Loader->RemoveLoadingScreen();
    // Set last, so EveryFrame leaves the services alone during the delay above, although they may
    // have started.
    m_Initialised = true;
    s_Log.Info("The game is running");
}

void DoreviGameContext::ScenesLoaded(const SceneRoots& roots) {
    // Unsubscribing first makes this run once; a second event would register every service again.
    m_Loader->OnAllScenesLoaded.Unsubscribe(this, &DoreviGameContext::ScenesLoaded);
    RegisterServices(roots);
    InitializeServices(roots);
    StartServices(roots);
}

void DoreviGameContext::RegisterServices(const SceneRoots& roots) {
    for (const auto& installer : m_IndependentServicesInstaller) {
        installer->RegisterServices(m_DependencyManager);
    }
    for (const auto& root : roots) {
        root->RegisterServices(m_DependencyManager);
    }
}

// The installers on this object go before the services and the scene roots after them, so a root's
// Initialize can use services that are already initialised.
void DoreviGameContext::InitializeServices(const SceneRoots& roots) {
    for (const auto& installer : OfType<IInitializableContext>(m_IndependentServicesInstaller)) {
        installer->Initialize(*this);
    }
    m_DependencyManager.Initialize();
    for (const auto& root : OfType<IInitializableContext>(roots)) {
        root->Initialize(*this);
    }
    m_EventAggregator = m_DependencyManager.Get<IEventAggregator>();
}

// Services start before the roots, so a root's OnStart finds them started.
void DoreviGameContext::StartServices(const SceneRoots& roots) {
    m_DependencyManager.Start();
    for (const auto& root : OfType<IStarteable>(roots)) {
        root->OnStart();
    }
}

void DoreviGameContext::EveryFrame() {
    if (m_Initialised) {
        m_DependencyManager.OnUpdate();
    }
}

void DoreviGameContext::WhenPaused(bool paused) {
    // A pause is announced as an exit, so one run can send that event several times and its
    // handlers must cope with repeats.
    if (paused) {
        AnnounceExit();
    }
}

void DoreviGameContext::WhenFocusChanged(bool focused) {
    if (m_EventAggregator) {
        m_EventAggregator->Trigger(ApplicationFocusEvent{.HasFocus = focused});
    }
}

void DoreviGameContext::AnnounceExit() {
    if (m_EventAggregator) {
        m_EventAggregator->Trigger<ApplicationExitingEvent>();
    }
}

void DoreviGameContext::WhenDestroyed() {
    m_DependencyManager.Deinitialize();
}

} // namespace Dorevi
