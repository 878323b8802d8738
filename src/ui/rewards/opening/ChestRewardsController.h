#pragma once

#include "framework/rewards/RewardAmount.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Zelkra {
class AnimationBasic;
class RewardChestType;
class TextAditionAnimationScript;
} // namespace Zelkra

namespace Dorevi {

class RewardPrefab;
class RewardPrefabService;

/// The show of the reward popup: a chest that opens at a tap, one card for each further tap, and then all side by side.
class ChestRewardsController final : public Engine::Component {
public:
    static void Describe(Engine::Class<ChestRewardsController>& type);

    void SetRewards(Zelkra::RewardList rewards, const Zelkra::RewardChestType& chest);
    /// Goes straight to the summary.
    void SetRewards(Zelkra::RewardList rewards);
    void Clear();
    /// Shows the amounts anew, after a doubling.
    void Refresh();
    /// Whether every reward has been uncovered.
    bool Completed() const { return m_Completed; }

    /// A tap on the chest; once that is open, the same as `Click`.
    void Open();
    /// Uncovers the next reward, or hurries the one that is being uncovered.
    void Click();
    /// Until the end of the running uncovering.
    void SpeedUp();
    void Continue() { OnContinueClick.Raise(Engine::CountOf(m_Rewards)); }

    Engine::Event<int> OnContinueClick; ///< With the number of rewards.

private:
    void WhenDisabled() override { Clear(); }
    void Uncover();
    void Celebrate(const RewardPrefab& view);
    void FinishUncovering();
    Engine::Ref<RewardPrefab> CreateView(const std::shared_ptr<Zelkra::RewardAmount>& reward);
    /// The badge that holds the count of the rewards still covered.
    Engine::Ref<Engine::Transform> CountBadge() const;
    void MoveToSummary(const RewardPrefab& view);
    void ShowSummary();
    void RestoreSpeed();

    Engine::Ref<Engine::Transform> m_RewardPanel; ///< Holds the reward that was uncovered last.
    Engine::Ref<Engine::Image> m_ChestImage;
    Engine::Ref<Engine::Image> m_OpenChestImage;
    Engine::Ref<Zelkra::AnimationBasic> m_UncoverCardAnimation; ///< The card turns over when its clip ends.
    Engine::Ref<Engine::Transform> m_CoveredCardImage;
    Engine::Ref<Zelkra::TextAditionAnimationScript> m_RewardCountText;
    Engine::Ref<Engine::RectTransform> m_SumarizePanel; ///< Fills its parent.
    int m_SummaryColumns = 1;                           ///< How many views fit side by side.
    Engine::Ref<RewardPrefabService> m_RewardPrefabService;
    Engine::Ref<Engine::Transform> m_ContinueButton;
    Engine::Ref<Engine::Animator> m_ChestAnimator; ///< With the triggers "Open" and "Reward".
    Engine::Ref<Engine::ParticleSystem> m_UncoveredFX;
    Engine::Ref<Engine::SceneObject> m_SummaryFX; ///< Switched on with the summary.

    Zelkra::RewardList m_Rewards;
    std::vector<Engine::Ref<RewardPrefab>> m_RewardPrefabs;
    int m_UnclaimedCount = 0; ///< Rewards that are still in the chest.
    int m_UncoverRewardIndex = 0;
    bool m_Uncovering = false;
    bool m_Opened = false;
    bool m_Clickable = false;
    bool m_Completed = false;
    bool m_SpedUp = false;
};

} // namespace Dorevi
