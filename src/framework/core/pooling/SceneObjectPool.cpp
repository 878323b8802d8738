/*
 * Recycles scene objects by the name of their prefab. The factory takes a parked copy or else
 * makes one from the loaded prefab, and the copy's own `Destroy` brings it back to the pool. The
 * item type given at `Init` is the key for the whole round trip.
 */
#include "framework/core/pooling/SceneObjectPool.h"

#include "engine/canvas/Canvas.h"
#include "framework/assets/ResourceLoaderManager.h"
#include "framework/core/helpers/InstantiateInactive.h"
#include "framework/core/pooling/IObjectPool.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(PoolableSceneObject, Component);
ENGINE_CLASS(SceneObjectPool, Component);

void PoolableSceneObject::Destroy() {
    if (const auto pool = SceneObjectPool::Instance()) {
        pool->Push(*this);
    } else {
        GetSceneObject()->Destroy();
    }
}

bool SceneObjectPool::HasType(const std::string& type) {
    // References whose object was destroyed while parked do not count, so a true result means that
    // `Pop` has a live one to return.
    return std::ranges::any_of(m_Parked[type], [](const auto& item) { return item != nullptr; });
}

void SceneObjectPool::Push(PoolableSceneObject& item) {
    auto& parked = m_Parked[item.ItemType()];
    // An object listed twice would be handed to two takers at once.
    if (!Contains(parked, &item)) {
        parked.emplace_back(item);
    }
    item.GetTransform()->SetParent(GetTransform(), Keep::LocalPlacement);
    item.GetTransform()->SetPosition({});
}

Ref<PoolableSceneObject> SceneObjectPool::Pop(const std::string& type) {
    if (!HasType(type)) {
        throw ArgumentError(Format("No {0} is parked in the pool.", type));
    }
    return TakeOldest(m_Parked[type]);
}

Ref<Transform> PoolableSceneObjectFactory::FirstCanvas() {
    const auto canvas = Scenes::FindComponent<Canvas>();
    return canvas ? canvas->GetTransform() : nullptr;
}

Ref<PoolableSceneObject> PoolableSceneObjectFactory::Take(const std::string& identifier, TypeTest wanted,
                                                          const Ref<Transform>& parent, Vector3 localPosition) {
    Ref<PoolableSceneObject> item;
    if (const auto pool = SceneObjectPool::Instance(); pool && pool->HasType(identifier)) {
        item = pool->Pop(identifier);
    } else if (const auto prefab = LoadResourcesCache::Instance().Load<PoolableSceneObject>(identifier)) {
        item = InstantiateInactive(prefab, parent);
        // Must precede any `Destroy`, because `Push` files the copy under this name and the next
        // `Take` looks there.
        item->Init(identifier);
    } else {
        Console::Info("resource can not be laoded prefabID:" + identifier);
        return nullptr;
    }
    // A copy of the wrong type is given back before the throw, so it is not left without an owner.
    if (!wanted.Accepts(*item)) {
        item->Destroy();
        throw Error(Format("The prefab {0} is no {1}.", identifier, TypeName(*wanted.Type)));
    }
    item->GetTransform()->SetParent(parent, Keep::LocalPlacement);
    item->GetTransform()->SetLocalPosition(localPosition);
    // Switched on last, so that it becomes active already in its final place.
    item->SetObjectActive(true);
    return item;
}

} // namespace Zelkra
