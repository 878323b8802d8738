#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// A copy of `original` under `parent` that is switched off, and so runs nothing until it is activated.
template <class T>
Engine::Ref<T> InstantiateInactive(const Engine::Ref<T>& original, const Engine::Ref<Engine::Transform>& parent) {
    Engine::Ref<Engine::SceneObject> object;
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        object = original;
    } else {
        object = original->GetSceneObject();
    }
    const bool wasActive = object->IsActiveSelf();
    object->SetActive(false);
    const Engine::Ref<T> copy = Engine::Instantiate(original, parent);
    object->SetActive(wasActive);
    return copy;
}

} // namespace Zelkra
