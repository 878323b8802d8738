#pragma once

#include "playtest/Game.h"

namespace Playtest {

/// Puts a copy of the prefab over all else: on a canvas named "Stage" if it has a rectangle, or else into the world.
/// A game without a camera gets one.
Engine::Ref<Engine::SceneObject> Show(Game& game, std::string_view prefab);

} // namespace Playtest
