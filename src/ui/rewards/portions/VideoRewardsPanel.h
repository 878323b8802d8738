#pragma once

#include "economy/rewards/portions/VideoRewardPortionManager.h"
#include "framework/rewards/RewardAmount.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class IBattleProgressService;
class IDoreviRewardService;
class IRewardChestService;
class RewardTypeCountPanel;
struct RankRewardsDefinition;

/// One reward for a video, with what it may give.
class VideoRewardPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<VideoRewardPrefab>& type);

    void Setup(Zelkra::RewardPortion portion, const Zelkra::RewardPreview& preview);
    void Reset() { m_LockedOverlay->SetActive(false); }
    void Click();

    Engine::Event<Zelkra::RewardPortion> OnClick;

private:
    Engine::Ref<Engine::SceneObject> m_LockedOverlay;
    Engine::Ref<RewardTypeCountPanel> m_Rewards;
    Zelkra::RewardPortion m_Poerion;
};

/// The rewards for videos, and the wait for the next set. Its host plays the videos and grants the rewards.
class VideoRewardsPanel final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<VideoRewardsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;
    void Refresh();
    void ShowTimer();
    /// What its chest holds at the player's rank.
    const RankRewardsDefinition& RewardsOf(const Zelkra::RewardPortion& portion) const;

    /// If set, a tap claims only once this has answered true.
    std::function<void(std::function<void(bool)> answer)> BeforeClaim;
    Engine::Event<Zelkra::RewardPortion> OnPortionClaim;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void PortionClicked(Zelkra::RewardPortion portion);
    void Claim(int index);

    Engine::Ref<Engine::Text> m_RemainingToRefreshRewards; ///< Its parent is hidden while no set is waited for.
    Engine::Ref<VideoRewardPrefab> m_Prefab;
    Engine::Ref<IVideoRewardPortionManager> m_Manager;
    Engine::Ref<IDoreviRewardService> m_RewardService;
    Engine::Ref<IRewardChestService> m_ChestRewards;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    std::vector<Engine::Ref<VideoRewardPrefab>> m_PortionsUis;
};

} // namespace Dorevi
