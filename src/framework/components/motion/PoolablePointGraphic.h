#pragma once

#include "framework/components/motion/MoveFromCircle.h"
#include "framework/core/pooling/SceneObjectPool.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Zelkra {

/// An icon that flies from a reward to its counter, and then parks itself.
class PoolablePointGraphic final : public PoolableSceneObject {
public:
    static void Describe(Engine::Class<PoolablePointGraphic>& type);

    /// What `PoolableSceneObjectFactory` knows it by.
    static constexpr const char* PoolKey = "PoolablePointGraphic";

    PoolablePointGraphic& SetSprite(Engine::Ref<Engine::Sprite> sprite);
    PoolablePointGraphic& SetColor(Engine::Color color);
    PoolablePointGraphic& SetSize(Engine::Vector2 size);
    Engine::Vector2 GetSize() const;

    /// Both take points of the world. `MoveLocal` flies in the space of the scaled canvas, which must be its parent.
    PoolablePointGraphic& Move(Engine::Vector3 from, Engine::Vector3 to, float acceleration);
    PoolablePointGraphic& MoveLocal(Engine::Vector3 from, Engine::Vector3 to, float acceleration);

    /// Runs once, when it first comes near the goal.
    PoolablePointGraphic& AddMoveStartCallback(std::function<void()> callback);
    /// Runs once, when it arrives.
    PoolablePointGraphic& AddMoveFinishedCallback(std::function<void()> callback);

    /// Whoever takes it from the pool next finds it untinted, and without callbacks.
    void Destroy() override;

private:
    void WhenCreated() override;

    Engine::Ref<Engine::Image> m_Graphic;
    Engine::Ref<MoveFromCircle> m_MoveFromCircleScript;
    std::function<void()> m_MoveCallback;
    std::function<void()> m_MoveFinishedCallback;
};

} // namespace Zelkra
