#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {
class PoolablePointGraphic;
}

/// Icons that fly from one point of the world to another: at most ten, of which the first calls `onFinished`.
/// A clear colour leaves them untinted.
namespace Dorevi::RewardHelper {

constexpr float Acceleration = 0.55f;

void SpawnRewardsGraphics(int count, Engine::Ref<Engine::Sprite> icon, std::function<void()> onFinished,
                          Engine::Vector3 from, Engine::Vector3 to, float acceleration = Acceleration,
                          Engine::Color color = Engine::Color::Clear());
void SpawnRewardsGraphics(Engine::Ref<Engine::Transform> parent, int count, Engine::Vector3 from, Engine::Vector3 to,
                          Engine::Ref<Engine::Sprite> icon, std::function<void()> onFinished,
                          float acceleration = Acceleration);
Engine::Ref<Zelkra::PoolablePointGraphic> SpawnRewardGraphics(Engine::Ref<Engine::Sprite> icon,
                                                              std::function<void()> onFinished, Engine::Vector3 from,
                                                              Engine::Vector3 to, float acceleration = Acceleration,
                                                              Engine::Color color = Engine::Color::Clear());

} // namespace Dorevi::RewardHelper
