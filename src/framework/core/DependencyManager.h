/*
 * Holds the registered services, answers look-ups by type, and takes the services through their
 * life. Registration feeds both a look-up list and a list of services to initialise. Initialize
 * walks the latter and sorts each service into the lists for the later steps, according to the
 * interfaces it implements. Start, OnUpdate and Deinitialize then walk those lists, so they do
 * nothing for a service that Initialize has not reached.
 */
#pragma once

#include "framework/core/Services.h"

#include <typeindex>

namespace Zelkra {

// Owns the services through shared pointers and caches the answer for each type asked for.
template <class TDependencyBase>
class DependencyLocator : public virtual ILocator<TDependencyBase> {
public:
    using Dependency = std::shared_ptr<TDependencyBase>;

    /// With `registerDependenciesSelf`, a service is also found by its own concrete class.
    explicit DependencyLocator(bool registerDependenciesSelf) : m_RegisterDependenciesSelf(registerDependenciesSelf) {}

    void Register(Dependency dependency) override {
        // Refused before anything is stored, which lets Matches dereference the object without a
        // test.
        if (!Engine::ToObject(dependency.get())) {
            throw Engine::ArgumentError("A service that is registered must exist and be an Engine::Object.");
        }
        m_Registered.push_back(std::move(dependency));
        // Cached answers, empty ones included, may lack the newcomer. This also ends the life of
        // any list that Matches has returned by reference.
        m_DependencyMap.clear();
    }
    // If one is refused, those before it stay registered.
    void Register(const std::vector<Dependency>& dependencies) override {
        for (const Dependency& dependency : dependencies) {
            Register(dependency);
        }
    }

private:
    using Matching = std::vector<Engine::Ref<Engine::Object>>;

    // Scans the services on the first request for a type and caches the result, even if nothing
    // matched.
    const Matching& Matches(Engine::TypeTest wanted) const override {
        const auto [entry, isNew] = m_DependencyMap.try_emplace(*wanted.Type);
        if (isNew) {
            for (const Dependency& dependency : m_Registered) {
                Engine::Object& object = *Engine::ToObject(dependency.get());
                // typeid gives the object's actual class. Without self-registration, a service of
                // class A that implements B is found as B but not as A, while a service of a class
                // derived from A is still found as A.
                if (wanted.Accepts(object) && (m_RegisterDependenciesSelf || typeid(object) != *wanted.Type)) {
                    entry->second.emplace_back(object);
                }
            }
        }
        return entry->second;
    }

    bool m_RegisterDependenciesSelf;
    std::vector<Dependency> m_Registered;
    /// Each type is worked out when it is first asked for.
    mutable std::unordered_map<std::type_index, Matching> m_DependencyMap;
};

/// Takes every step in registration order. It catches nothing: a service's error ends the step and reaches the caller.
template <class TDependencyBase, class TContext>
class DependencyManager : public DependencyLocator<TDependencyBase>,
                          public virtual IDependencyManager<TDependencyBase> {
    using Locator = DependencyLocator<TDependencyBase>;

public:
    using typename Locator::Dependency;

    /// `context` outlives the manager.
    DependencyManager(TContext& context, bool registerDependenciesSelf)
        : Locator(registerDependenciesSelf), m_Context(context) {}

    /// What is registered after `Initialize` can be looked up, but takes none of the steps.
    void Register(Dependency dependency) override {
        // Initialize is iterating over m_Dependencies, and growing the vector would invalidate
        // that loop.
        if (m_Initializing) {
            throw Engine::Error("A service cannot be registered while the services are being initialised.");
        }
        // Goes first, so that a refused service does not reach m_Dependencies either.
        Locator::Register(dependency);
        m_Dependencies.emplace_back(dependency);
    }
    // The inherited loop calls the virtual overload for one service, so each element passes the
    // check above and joins m_Dependencies.
    void Register(const std::vector<Dependency>& dependencies) override { Locator::Register(dependencies); }

    // A second call would enlist the remaining services again. If a service throws, those before
    // it stay enlisted, so Deinitialize can still reach them, and OnDependenciesInitialized is not
    // called.
    void Initialize() override {
        m_Initializing = true;
        try {
            for (const auto& dependency : m_Dependencies) {
                Enlist(dependency);
            }
        } catch (...) {
            // Reset on failure too, or every later Register would throw.
            m_Initializing = false;
            throw;
        }
        m_Initializing = false;
        OnDependenciesInitialized();
    }
    void Start() override { CallEach(m_Starteable, &IStarteable::OnStart); }
    void OnUpdate() override { CallEach(m_Updateable, &IUpdateable::OnUpdate); }
    /// The services can still be looked up afterwards.
    void Deinitialize() override {
        // Runs in the order of initialisation, not in reverse. The lists are cleared afterwards,
        // so a later OnUpdate or Deinitialize calls no service.
        CallEach(m_Initializable, &IDeInitializable::DeInitialize);
        m_Dependencies.clear();
        m_Updateable.clear();
        m_Initializable.clear();
        OnDeinitialize();
    }

protected:
    // A subclass that overrides this decides whether and where a service enters m_Starteable.
    virtual void AddStarteable(Engine::Ref<IStarteable> starteable) { m_Starteable.push_back(std::move(starteable)); }
    // For subclasses: after each service's turn in `Initialize`, after all of them, and after `Deinitialize`.
    virtual void OnDependencyInitialize(TDependencyBase& dependency) {}
    virtual void OnDependenciesInitialized() {}
    virtual void OnDeinitialize() {}

    std::vector<Engine::Ref<IStarteable>> m_Starteable; ///< In the order in which they will start.

private:
    // Skips empty references. Register adds to none of the lists walked here, so a service may
    // register another during its step.
    template <class T>
    static void CallEach(const std::vector<Engine::Ref<T>>& services, void (T::*step)()) {
        for (const Engine::Ref<T>& service : services) {
            if (service) {
                (service.Get()->*step)();
            }
        }
    }

    // One service can join several lists. It is listed for de-initialising only after its
    // Initialize has returned, so one that throws there gets no DeInitialize.
    void Enlist(const Engine::Ref<TDependencyBase>& dependency) {
        if (const auto initializable = dependency.template As<IInitializable<TContext>>()) {
            initializable->Initialize(m_Context);
            m_Initializable.push_back(initializable);
        }
        if (const auto updateable = dependency.template As<IUpdateable>()) {
            m_Updateable.push_back(updateable);
        }
        if (const auto starteable = dependency.template As<IStarteable>()) {
            AddStarteable(starteable);
        }
        if (dependency) {
            OnDependencyInitialize(*dependency);
        }
    }

    TContext& m_Context;
    std::vector<Engine::Ref<TDependencyBase>> m_Dependencies;
    std::vector<Engine::Ref<IDeInitializable>> m_Initializable;
    std::vector<Engine::Ref<IUpdateable>> m_Updateable;
    // True while Initialize walks m_Dependencies; Register refuses services meanwhile.
    bool m_Initializing = false;
};

/// Starts by descending priority, and equal priorities in registration order.
template <class TDependencyBase, class TContext>
class PrioritizedDependencyManager : public DependencyManager<TDependencyBase, TContext> {
public:
    using DependencyManager<TDependencyBase, TContext>::DependencyManager;

private:
    // Priorities are read once, here, so a later change does not alter the start order. Services
    // with priorities -1, none and 5 start as 5, none, -1.
    void OnDependenciesInitialized() override {
        Engine::SortByDescending(this->m_Starteable, [](const Engine::Ref<IStarteable>& service) {
            const auto prioritized = service.As<IPrioritizedStarteable>();
            return prioritized ? prioritized->Priority() : 0;
        });
    }
};

} // namespace Zelkra
