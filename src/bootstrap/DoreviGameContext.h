#pragma once

#include "bootstrap/SceneRoot.h"
#include "framework/core/DependencyManager.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class SceneLoader;

/// Owns the services: brings them up once the scenes have loaded, hands them every frame, and shuts them down.
///
/// The installers on its object and below register before those of any scene.
class DoreviGameContext final : public Engine::Component, public virtual IDoreviGameContext {
public:
    static void Describe(Engine::Class<DoreviGameContext>& type);

    Zelkra::ILocator<Zelkra::IService>& ServiceLocator() override { return m_DependencyManager; }
    Zelkra::IDependencyManager<Zelkra::IService>& DependencyManager() { return m_DependencyManager; }
    bool GameRunning() const override { return m_Initialised; }
    bool Debug() const override { return m_Debug; }

private:
    using SceneRoots = std::vector<Engine::Ref<ISceneRoot>>;

    void WhenCreated() override;
    void WhenStarted() override { StartUp(); }
    void EveryFrame() override;
    void WhenPaused(bool paused) override;
    void WhenFocusChanged(bool focused) override;
    void WhenQuitting() override { AnnounceExit(); }
    void WhenDestroyed() override;

    Engine::Task<> StartUp();
    void ScenesLoaded(const SceneRoots& roots);
    void RegisterServices(const SceneRoots& roots);
    void InitializeServices(const SceneRoots& roots);
    void StartServices(const SceneRoots& roots);
    void AnnounceExit();

    Engine::Ref<SceneLoader> m_Loader;
    int m_LoadingClearDelayMilliseconds = 500; ///< From the last start until the loading screen goes.
    bool m_Debug = false;

    Zelkra::PrioritizedDependencyManager<Zelkra::IService, IDoreviGameContext> m_DependencyManager{*this, false};
    std::vector<Engine::Ref<IServiceInstaller>> m_IndependentServicesInstaller;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator; ///< Empty until the services are initialised.
    bool m_Initialised = false;
};

} // namespace Dorevi
