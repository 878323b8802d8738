#pragma once

#include "battle/effects/TargettedEffects.h"
#include "framework/core/pooling/PrefabPool.h"

namespace Dorevi {

/// Holds the effects of hits, spells and heroes. A battle needs one in its scene.
class UnitEffectsPool final : public Zelkra::PrefabPool<UnitEffectPrefab> {
public:
    static void Describe(Engine::Class<UnitEffectsPool>& type);

private:
    void ResetInstance(UnitEffectPrefab& instance) override { instance.Reset(); }
};

/// Holds what shooters shoot. A battle needs one in its scene.
class ProjectilePrefabPool final : public Zelkra::PrefabPool<ProjectilePrefab> {
public:
    static void Describe(Engine::Class<ProjectilePrefabPool>& type);

private:
    void ResetInstance(ProjectilePrefab& instance) override { instance.Reset(); }
};

/// A pool for effects that their user hands back by itself. It tells prefabs apart by number, not by name.
class EffectsPool final : public Engine::Component {
public:
    using Effect = Engine::Ref<UnitEffectPrefab>;

    static void Describe(Engine::Class<EffectsPool>& type);
    static Engine::Ref<EffectsPool> Instance() { return *s_Instance; }

    /// A copy that is switched on under `parent`; without one it stays off.
    Effect GetEffect(const Effect& prefab, const Engine::Ref<Engine::Transform>& parent = {});
    /// Destroys an effect that is not of this pool.
    void Release(const Effect& effect);

private:
    void WhenCreated() override;
    Effect CreateInstance(const Effect& prefab);

    static inline Engine::Global<Engine::Ref<EffectsPool>> s_Instance;
    std::vector<Effect> m_EffectsPrefabs; ///< Numbered from 1.
    int m_PreloadCount = 0;               ///< For each prefab.
    std::map<int, std::deque<Effect>> m_PoolDict;
};

} // namespace Dorevi
