#pragma once

#include "playtest/Game.h"

namespace Playtest {

/// Puts a copy of the prefab over all else: on a canvas named "Stage" if it has a rectangle, or else into the world.
/// A game that has no camera, not even in the prefab, gets one.
Engine::Ref<Engine::SceneObject> Show(Game& game, std::string_view prefab);

} // namespace Playtest
