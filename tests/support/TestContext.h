#pragma once

#include "framework/core/DependencyManager.h"
#include "framework/events/EventAggregator.h"

namespace Testing {

/// A game context without scenes, for testing services. It is the live instance, and has an event aggregator.
class TestContext final : public Engine::Object, public virtual Dorevi::IDoreviGameContext {
public:
    TestContext() {
        BecomeInstance();
        Events = Add<Zelkra::EventAggregator>();
    }

    /// Makes and registers a service.
    template <class T, class... Arguments>
    Engine::Ref<T> Add(Arguments&&... arguments) {
        const auto service = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Manager.Register(service);
        return service;
    }
    /// Initialises and starts all that were registered.
    void BringUp() {
        Manager.Initialize();
        Manager.Start();
        m_Running = true;
    }

    Zelkra::ILocator<Zelkra::IService>& ServiceLocator() override { return Manager; }
    bool GameRunning() const override { return m_Running; }
    bool Debug() const override { return false; }

    Zelkra::PrioritizedDependencyManager<Zelkra::IService, Dorevi::IDoreviGameContext> Manager{*this, false};
    Engine::Ref<Zelkra::IEventAggregator> Events;

private:
    bool m_Running = false;
};

} // namespace Testing
