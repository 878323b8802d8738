/*
 * Chooses how to destroy an object by its class; one that is neither a scene object nor a
 * component is left alone.
 */
#include "framework/core/extensions/ObjectExtensions.h"

using namespace Engine;

namespace Zelkra {

void ObjectExtensions::DestroySave(const Ref<Object>& object) {
    if (const auto sceneObject = object.As<SceneObject>()) {
        sceneObject->Destroy();
    } else if (const auto component = object.As<Component>()) {
        component->DestroyComponent();
    }
}

} // namespace Zelkra
