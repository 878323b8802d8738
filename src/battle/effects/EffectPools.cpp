/*
 * Lends out effects and takes them back for reuse, keeping one queue of free instances per prefab
 * id. WhenCreated numbers the listed prefabs and instances inherit the number, by which Release
 * finds the queue, so it has to run before GetEffect. The other two pools add only the description
 * of PrefabPool here.
 */
#include "battle/effects/EffectPools.h"

#include "framework/core/helpers/InstantiateInactive.h"

using namespace Engine;

namespace Dorevi {

void UnitEffectsPool::Describe(Class<UnitEffectsPool>& type) {
    type.Include<PrefabPool>();
}
ENGINE_CLASS(UnitEffectsPool, Component);

void ProjectilePrefabPool::Describe(Class<ProjectilePrefabPool>& type) {
    type.Include<PrefabPool>();
}
ENGINE_CLASS(ProjectilePrefabPool, Component);

void EffectsPool::Describe(Class<EffectsPool>& type) {
    type.Field("EffectsPrefabs", &EffectsPool::m_EffectsPrefabs).Field("PreloadCount", &EffectsPool::m_PreloadCount);
}
ENGINE_CLASS(EffectsPool, Component);

void EffectsPool::WhenCreated() {
    *s_Instance = this;
    // Ids start at 1: two prefabs and a preload count of 3 give queues 1 and 2 with three
    // instances each.
    for (int id = 0; const Effect& prefab : m_EffectsPrefabs) {
        prefab->SetId(++id);
        std::generate_n(std::back_inserter(m_PoolDict[id]), m_PreloadCount, [&] { return CreateInstance(prefab); });
    }
}

EffectsPool::Effect EffectsPool::CreateInstance(const Effect& prefab) {
    const Effect instance = Zelkra::InstantiateInactive(prefab, GetTransform());
    instance->SetId(prefab->Id());
    instance->Reset();
    return instance;
}

EffectsPool::Effect EffectsPool::GetEffect(const Effect& prefab, const Ref<Transform>& parent) {
    Effect effect = Zelkra::TakeOldest(m_PoolDict[prefab->Id()]);
    if (!effect) {
        effect = CreateInstance(prefab);
    }
    // Without a parent the effect is neither placed nor activated here; that falls to the caller.
    if (parent) {
        const Ref<Transform> transform = effect->GetTransform();
        transform->SetParent(parent, Keep::LocalPlacement);
        transform->SetLocalScale(prefab->GetTransform()->LocalScale());
        transform->SetLocalPosition({});
        effect->SetObjectActive(true);
    }
    return effect;
}

void EffectsPool::Release(const Effect& effect) {
    effect->Retire();
    effect->Reset();
    effect->GetTransform()->SetParent(GetTransform(), Keep::LocalPlacement);
    if (const auto free = m_PoolDict.find(effect->Id()); free != m_PoolDict.end()) {
        free->second.push_back(effect);
    } else {
        // No queue has this id, so nothing could hand the instance out again.
        effect->GetSceneObject()->Destroy();
    }
}

} // namespace Dorevi
