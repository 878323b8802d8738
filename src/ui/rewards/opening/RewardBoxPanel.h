#pragma once

#include "framework/rewards/RewardAmount.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Dorevi {

class RewardLayout;

/// A box that lands, opens at a tap, and makes way for a row of its rewards.
class RewardBoxPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardBoxPanel>& type);

    void Init(Zelkra::RewardList rewards) { m_Rewards = std::move(rewards); }
    void Open();
    /// For the box's animation.
    void Uncover();

private:
    void WhenEnabled() override;

    Engine::Ref<Engine::Animator> m_BoxAnimator; ///< With the triggers "Land", "Open" and "Hide".
    Engine::Ref<Engine::ParticleSystem> m_RewadrdSpawnPArticles;
    Engine::Ref<RewardLayout> m_RewardLayout;
    Engine::Ref<Engine::SceneObject> m_OpenButon;
    Zelkra::RewardList m_Rewards;
};

} // namespace Dorevi
