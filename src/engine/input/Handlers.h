#pragma once

#include "engine/core/Error.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The object's active and enabled components that implement `Handler`.
template <class Handler>
std::vector<Ref<Handler>> LiveHandlers(const SceneObject& object) {
    std::vector<Ref<Handler>> handlers = object.GetComponents<Handler>();
    std::erase_if(handlers, [](const auto& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The nearest object, from `start` upwards, with a live handler that `accepts`.
template <class Handler, class Test>
Ref<SceneObject> NearestHandler(Ref<SceneObject> start, Test accepts) {
    for (Ref<Transform> place = start ? start->GetTransform() : nullptr; place; place = place->Parent()) {
        for (const Ref<Handler>& handler : LiveHandlers<Handler>(*place->GetSceneObject())) {
            if (accepts(*handler)) {
                return place->GetSceneObject();
            }
        }
    }
    return nullptr;
}

template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> start) {
    return NearestHandler<Handler>(std::move(start), [](const Handler&) { return true; });
}

/// Calls a method of every live handler of the object, which may be empty. An error in one is logged.
template <class Handler, class... Parameters, class... Arguments>
void Notify(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) {
        return;
    }
    for (const Ref<Handler>& handler : LiveHandlers<Handler>(*object)) {
        if (handler) {
            Catching("an input handler", [&] { (*handler.*method)(arguments...); });
        }
    }
}

} // namespace Engine
