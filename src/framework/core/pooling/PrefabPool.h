#pragma once

#include "framework/core/helpers/InstantiateInactive.h"
#include "framework/core/pooling/IObjectPool.h"
#include "framework/core/text/StringHelper.h"

namespace Zelkra {

/// Reuses the copies of several prefabs, which it tells apart by name. `T` is a component and an `IIdentificable`.
///
/// A concrete pool's `Describe` calls `type.Include<PrefabPool<T>>()`.
template <class T>
class PrefabPool : public Engine::Component, public virtual IObjectPool {
public:
    static void Describe(Engine::Class<PrefabPool>& type) {
        type.Field("EffectsPrefabs", &PrefabPool::m_EffectsPrefabs).Field("PreloadCount", &PrefabPool::m_PreloadCount);
    }
    /// The pool of `T` that was created last.
    static Engine::Ref<PrefabPool> Instance() { return *s_Instance; }

    void InstantiatePool() override {
        for (const Engine::Ref<T>& prefab : m_EffectsPrefabs) {
            InitPrefab(prefab);
        }
        m_Instantiated = true;
    }

    /// A copy that is still switched off and under the pool. The prefab need not be one of `EffectsPrefabs`.
    Engine::Ref<T> GetEffect(const Engine::Ref<T>& prefab) {
        if (!m_Instantiated) {
            throw Engine::Error(ClassName() + " was asked for an effect before it had started.");
        }
        InitPrefab(prefab);
        const Engine::Ref<T> free = TakeOldest(m_Free[IdOf(prefab)]);
        return free ? free : CreateInstance(prefab);
    }
    /// A copy that is switched on, at the origin of `parent` and with the prefab's scale.
    Engine::Ref<T> GetEffect(const Engine::Ref<T>& prefab, const Engine::Ref<Engine::Transform>& parent) {
        const Engine::Ref<T> effect = GetEffect(prefab);
        const Engine::Ref<Engine::Transform> transform = effect->GetTransform();
        transform->SetParent(parent, Engine::Keep::LocalPlacement);
        transform->SetLocalScale(prefab->GetTransform()->LocalScale());
        transform->SetLocalPosition({});
        effect->SetObjectActive(true);
        if (const Engine::Ref<Engine::RectTransform> rect = effect->GetRect()) {
            rect->SetAnchoredPosition({});
        }
        return effect;
    }

    /// Passes over an effect that is gone, or back already.
    void Release(Engine::Ref<T> effect) {
        if (!effect || Engine::Contains(m_Free[effect->Id()], effect)) {
            return;
        }
        effect->SetObjectActive(false);
        effect->GetTransform()->SetParent(GetTransform(), Engine::Keep::LocalPlacement);
        ResetInstance(*effect);
        m_Free[effect->Id()].push_back(effect);
    }
    /// Releases it in the next frame.
    Engine::Task<> ReleaseInactive(Engine::Ref<T> effect) {
        co_await WaitFrames();
        Release(effect);
    }

protected:
    /// Puts a new or released copy into its neutral state.
    virtual void ResetInstance(T& instance) = 0;

    void WhenCreated() override { *s_Instance = this; }
    void WhenStarted() override { InstantiatePool(); }

private:
    static int IdOf(const Engine::Ref<T>& prefab) {
        return StringHelper::GetDeterministicHashCode(prefab->GetSceneObject()->Name());
    }

    /// Preloads the copies of a prefab that the pool has not met yet.
    void InitPrefab(const Engine::Ref<T>& prefab) {
        const auto [free, isNew] = m_Free.try_emplace(IdOf(prefab));
        for (int count = 0; isNew && count < m_PreloadCount; ++count) {
            free->second.push_back(CreateInstance(prefab));
        }
    }

    Engine::Ref<T> CreateInstance(const Engine::Ref<T>& prefab) {
        const Engine::Ref<T> instance = InstantiateInactive(prefab, GetTransform());
        ResetInstance(*instance);
        instance->SetId(IdOf(prefab));
        return instance;
    }

    static inline Engine::Global<Engine::Ref<PrefabPool>> s_Instance;
    std::vector<Engine::Ref<T>> m_EffectsPrefabs;
    int m_PreloadCount = 0; ///< For each prefab.
    std::map<int, std::deque<Engine::Ref<T>>> m_Free;
    bool m_Instantiated = false;
};

} // namespace Zelkra
