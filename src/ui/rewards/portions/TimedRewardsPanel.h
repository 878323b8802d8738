#pragma once

#include "economy/rewards/portions/TimedRewardsManger.h"
#include "framework/assets/IdTables.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// One daily reward: next in line, counting down, claimable or claimed.
class TimedRewardPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<TimedRewardPrefab>& type);

    void Setup(Engine::Ref<TimedRewardPortion> portion);
    void Refresh();
    void Click() { OnClick.Raise(*m_RewardPortion); }

    Engine::Event<TimedRewardPortion&> OnClick;

private:
    void ShowState();

    Engine::Ref<Zelkra::ProgressStateBasedGraphic> m_ProgressIcon;
    Engine::Ref<Engine::Image> m_RewardIcon;
    Engine::Ref<Engine::Image> m_LockImage;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::SceneObject> m_InTimeOverlay;
    Engine::Ref<Engine::SceneObject> m_ClaimButton;
    /// Shown whenever a tap would claim it; the first of a row, which has no wait, shows no button.
    Engine::Ref<Engine::SceneObject> m_ReadyMark;
    Engine::Color m_ClaimedTint = Engine::Color::White(); ///< Of the chest.
    Engine::Ref<TimedRewardPortion> m_RewardPortion;
    Engine::HandlerId m_Countdown;
};

/// The row of daily rewards, and the wait for the next row.
class TimedRewardsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<TimedRewardsPanel>& type);

    void Refresh();
    void ShowTimer();

    /// It has been marked as claimed; nothing has been granted yet.
    Engine::Event<TimedRewardPortion&> OnPortionClaim;

private:
    void WhenStarted() override;
    void WhenEnabled() override { Refresh(); }
    void Claim(TimedRewardPortion& portion);

    Engine::Ref<Engine::Text> m_RemainingToRefreshRewards; ///< Its parent is hidden while no row is waited for.
    Engine::Ref<TimedRewardPrefab> m_Prefab;
    Engine::Ref<ITimedRewardsManager> m_TimedRewardsManager;
    std::vector<Engine::Ref<TimedRewardPrefab>> m_PortionsUis;
};

} // namespace Dorevi
