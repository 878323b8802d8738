#pragma once

#include "engine/Engine.h"

// Pooling by the name of a prefab, for things that park themselves when they are done.

namespace Zelkra {

class PoolableSceneObject : public Engine::Component {
public:
    /// The name of the prefab that it is a copy of.
    const std::string& ItemType() const { return m_ItemType; }
    void Init(std::string itemType) { m_ItemType = std::move(itemType); }

    /// Parks it in the pool, or destroys its object where there is no pool.
    virtual void Destroy();

private:
    std::string m_ItemType;
};

/// Switches its own object off when it starts, which hides all that is parked under it.
class SceneObjectPool final : public Engine::Component {
public:
    static Engine::Ref<SceneObjectPool> Instance() { return *s_Instance; }

    bool HasType(const std::string& type);
    void Push(PoolableSceneObject& item);
    /// The one that was parked first. Throws if there is none.
    Engine::Ref<PoolableSceneObject> Pop(const std::string& type);

private:
    void WhenCreated() override { *s_Instance = this; }
    void WhenStarted() override { SetObjectActive(false); }

    static inline Engine::Global<Engine::Ref<SceneObjectPool>> s_Instance;
    std::map<std::string, std::deque<Engine::Ref<PoolableSceneObject>>> m_Parked;
};

/// Hands out a parked copy of a prefab, or else a new one; none if there is no such prefab.
class PoolableSceneObjectFactory {
public:
    /// Under the first canvas.
    template <class T>
    static Engine::Ref<T> GetInstance(const std::string& identifier) {
        return GetInstance<T>(identifier, FirstCanvas(), {});
    }
    template <class T>
    static Engine::Ref<T> GetInstance(const std::string& identifier, const Engine::Ref<Engine::Transform>& parent,
                                      Engine::Vector3 localPosition) {
        return Take(identifier, Engine::TypeTest::For<T>(), parent, localPosition).template As<T>();
    }

private:
    static Engine::Ref<Engine::Transform> FirstCanvas();
    static Engine::Ref<PoolableSceneObject> Take(const std::string& identifier, Engine::TypeTest wanted,
                                                 const Engine::Ref<Engine::Transform>& parent,
                                                 Engine::Vector3 localPosition);
};

} // namespace Zelkra
