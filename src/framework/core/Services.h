#pragma once

#include "engine/Engine.h"
#include "framework/core/Guard.h"

// What a service is, how it is found, and the steps of its life. docs/services.md shows how to add one.

namespace Zelkra {

/// Marks what the container holds. Every service is also an `Engine::Object`.
class IService {
public:
    virtual ~IService() = default;
};

/// Finds a service by any of its bases or interfaces, but never by its own concrete class.
template <class TDependencyBase>
class ILocator {
public:
    virtual ~ILocator() = default;

    virtual void Register(std::shared_ptr<TDependencyBase> dependency) = 0;
    virtual void Register(const std::vector<std::shared_ptr<TDependencyBase>>& dependencies) = 0;

    /// The match that was registered first; empty if there is none.
    template <class T>
    Engine::Ref<T> Get() const {
        const auto& matches = Matches(Engine::TypeTest::For<T>());
        return matches.empty() ? nullptr : matches.front().template As<T>();
    }
    /// As `Get`, through `Guard::ThrowIfNull`.
    template <class T>
    Engine::Ref<T> Require(std::source_location caller = std::source_location::current()) const {
        return Guard::ThrowIfNull(Get<T>(), caller);
    }
    /// Every match in registration order; nothing, rather than an empty list, if there is none.
    template <class T>
    std::optional<std::vector<Engine::Ref<T>>> GetAll() const {
        std::vector<Engine::Ref<T>> all;
        for (const auto& match : Matches(Engine::TypeTest::For<T>())) {
            all.push_back(match.template As<T>());
        }
        return all.empty() ? std::nullopt : std::optional(std::move(all));
    }

private:
    virtual const std::vector<Engine::Ref<Engine::Object>>& Matches(Engine::TypeTest wanted) const = 0;
};

/// Takes services through their life: register, initialise, start, update in every frame, de-initialise.
template <class TDependencyBase>
class IDependencyManager {
public:
    virtual ~IDependencyManager() = default;

    /// Keeps the service alive. A component or an asset is handed in as `ref.Share()`.
    virtual void Register(std::shared_ptr<TDependencyBase> dependency) = 0;
    virtual void Register(const std::vector<std::shared_ptr<TDependencyBase>>& dependencies) = 0;

    virtual void Initialize() = 0;
    virtual void Start() = 0;
    virtual void OnUpdate() = 0;
    virtual void Deinitialize() = 0;
};

/// Shared by all kinds of `IInitializable`, so that a class which is two of them has one `DeInitialize`.
class IDeInitializable {
public:
    virtual ~IDeInitializable() = default;
    virtual void DeInitialize() {}
};

template <class TContext>
class IInitializable : public virtual IDeInitializable {
public:
    /// Every service can be looked up by now, but those registered later have not been initialised yet.
    virtual void Initialize(TContext& context) = 0;
};

class IStarteable {
public:
    virtual ~IStarteable() = default;
    /// Once, when every service has been initialised.
    virtual void OnStart() = 0;
};

class IPrioritizedStarteable : public virtual IStarteable {
public:
    /// Higher ones start first; a plain `IStarteable` counts as 0.
    virtual int Priority() const = 0;
};

class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    /// In every frame once the loading screen is gone.
    virtual void OnUpdate() = 0;
};

class IGameContext {
public:
    virtual ~IGameContext() = default;
    virtual ILocator<IService>& ServiceLocator() = 0;
};

} // namespace Zelkra

namespace Dorevi {

class IDoreviGameContext : public virtual Zelkra::IGameContext {
public:
    /// The live context, for code that is handed none; empty before the loading scene.
    static Engine::Ref<IDoreviGameContext> Instance() { return *s_Instance; }

    /// Whether start-up has finished and the loading screen is gone.
    virtual bool GameRunning() const = 0;
    /// The switch in the loading scene that shows developers' readouts.
    virtual bool Debug() const = 0;

protected:
    void BecomeInstance() { *s_Instance = this; }

private:
    static inline Engine::Global<Engine::Ref<IDoreviGameContext>> s_Instance;
};

/// What the container initialises. It passes over a service that is only an `IInitializable<IGameContext>`.
using IInitializableContext = Zelkra::IInitializable<IDoreviGameContext>;

/// A component that makes services in code and registers them.
class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual void RegisterServices(Zelkra::IDependencyManager<Zelkra::IService>& manager) = 0;
};

/// Asks the live context at the moment of use; empty if there is no such service, or no context.
template <class T>
Engine::Ref<T> GetService() {
    const auto context = IDoreviGameContext::Instance();
    return context ? context->ServiceLocator().Get<T>() : nullptr;
}

} // namespace Dorevi
