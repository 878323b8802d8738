#pragma once

#include "engine/Engine.h"

#include <functional>

namespace Testing {

/// The changes of a tree's structure that whatever keeps a listing of the tree must follow.
enum class TreeChange { Reparent, Reorder, Switch, SwitchPart };

/// Makes that change to `object`: moves it under the transform that `pickParent` gives (none, or one that lies within
/// it, leaves it where it is), to one of the first four places among its siblings, or switches it or `part` on or off.
/// The parent is picked, and random numbers drawn, only for the change that needs them.
void Change(TreeChange change, Engine::SceneObject& object, Engine::Component& part,
            const std::function<Engine::Ref<Engine::Transform>()>& pickParent,
            Engine::Keep keep = Engine::Keep::WorldPlacement);

} // namespace Testing
