#pragma once

#include "framework/core/helpers/InstantiateInactive.h"
#include "framework/core/pooling/IObjectPool.h"

namespace Zelkra {

/// Reuses the copies of one prefab, first in, first out. `T` is a component.
///
/// A concrete pool's `Describe` calls `type.Include<MonoPool<T>>()`.
template <class T>
class MonoPool : public Engine::Component, public virtual IObjectPool {
public:
    using Action = std::function<void(T&)>;

    /// Copies that are made at once when none is left.
    static constexpr int GrowthStep = 500;

    static void Describe(Engine::Class<MonoPool>& type) {
        type.Required("Prefab", &MonoPool::m_Prefab).Field("InitPoolSize", &MonoPool::m_InitPoolSize);
    }

    void InstantiatePool() override {
        if (!std::exchange(m_Instantiated, true)) {
            IncreasePool(m_InitPoolSize);
        }
    }
    void IncreasePool(int number) {
        for (int count = 0; count < number; ++count) {
            m_Pool.push_back(InstantiateInactive(m_Prefab, GetTransform()));
        }
    }

    /// Puts a copy under `parent`, runs `setup` (or else `SetupAction`) on it, and switches it on.
    Engine::Ref<T> Get(const Engine::Ref<Engine::Transform>& parent, const Action& setup = {}) {
        if (!m_Instantiated) {
            throw Engine::Error(ClassName() + " was asked for an object before it had started.");
        }
        Engine::Ref<T> item = TakeOldest(m_Pool);
        if (!item) {
            Engine::Console::Info("Increase pool");
            IncreasePool(GrowthStep);
            item = TakeOldest(m_Pool);
        }
        item->GetTransform()->SetParent(parent, Engine::Keep::LocalPlacement);
        setup ? setup(*item) : SetupAction(*item);
        item->SetObjectActive(true);
        return item;
    }

    /// Switches it off, runs `cleanup` (or else `CleanupAction`) on it, and takes it back. Passes over one that is
    /// gone, or back already.
    void Release(Engine::Ref<T> item, const Action& cleanup = {}) {
        if (!item || Engine::Contains(m_Pool, item)) {
            return;
        }
        item->SetObjectActive(false);
        cleanup ? cleanup(*item) : CleanupAction(*item);
        item->GetTransform()->SetParent(GetTransform(), Engine::Keep::LocalPlacement);
        m_Pool.push_back(item);
    }
    /// The same for any object, which it leaves alone unless its class is exactly `T`.
    void ReleaseObject(const Engine::RefBase& item, const Action& cleanup = {}) {
        if (Engine::Object* object = item.GetObject(); object && typeid(*object) == typeid(T)) {
            Release(dynamic_cast<T*>(object), cleanup);
        }
    }

protected:
    virtual void SetupAction(T& item) {}
    virtual void CleanupAction(T& item) {}

    void WhenStarted() override { InstantiatePool(); }

private:
    Engine::Ref<T> m_Prefab;
    int m_InitPoolSize = 0;
    std::deque<Engine::Ref<T>> m_Pool;
    bool m_Instantiated = false;
};

} // namespace Zelkra
