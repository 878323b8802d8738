/*
 * Declares a popup that holds two panels and listens to their claims, keeping the event aggregator
 * and the reward service for its handlers.
 */
#pragma once

#include "framework/rewards/RewardPortion.h"
#include "framework/screens/BasePopupScreen.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class IDoreviRewardService;
class TimedRewardPortion;
class TimedRewardsPanel;
class VideoRewardsPanel;

/// The daily rewards, and beside them those for videos.
class DailyRewardsPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DailyRewardsPopup>& type);

    // Fetches the services and subscribes to both panels, so the handlers below depend on it
    // having run.
    void Initialize(IDoreviGameContext& context) override;

private:
    void TimedRewardsPanelOnPortionClaim(TimedRewardPortion& portion);
    // Takes the portion by value, while the timed handler gets a reference to the panel's object.
    void VideoRewardsPanelOnPortionClaim(Zelkra::RewardPortion portion);

    Engine::Ref<TimedRewardsPanel> m_TimedRewardsPanel;
    Engine::Ref<VideoRewardsPanel> m_VideoRewardsPanel;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IDoreviRewardService> m_RewardService;
};

} // namespace Dorevi
