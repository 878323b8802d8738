#pragma once

#include "framework/rewards/RewardChest.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zelkra {
class TransformAnimatorUltimate;
}

namespace Dorevi {

/// The picture of a closed chest.
class ChestView final : public Engine::Component {
public:
    static void Describe(Engine::Class<ChestView>& type);

    void SetChest(const Zelkra::RewardChest& chest);

private:
    Engine::Ref<Engine::Image> m_ChestImage;
};

/// The chest in a slot.
class DoreviChest final : public Zelkra::MonoChest {
public:
    static void Describe(Engine::Class<DoreviChest>& type);

    void Init(Zelkra::RewardChest chest) override;
    void SetGraphic(Engine::Ref<Engine::Sprite> sprite);
    void AnimateUnlocking(bool animate);
    void AnimateCompleted(bool animate);
    /// How long a new chest takes to land, in seconds.
    float DropWait() const { return m_DropWait; }

private:
    Engine::Ref<Engine::Image> m_ChestImage;
    Engine::Ref<Zelkra::TransformAnimatorUltimate> m_ChestTransAnimator; ///< Makes it hop while it is enabled.
    Engine::Ref<Engine::SceneObject> m_UnlockingFX;
    Engine::Ref<Engine::SceneObject> m_CompletedFX;
    float m_JumpAmmount = 10; ///< The vertical range of its hop.
    float m_DropWait = 1;
};

} // namespace Dorevi
