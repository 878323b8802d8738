/*
 * Turns the claims from two panels into `RewardsAcquiredEvent`s, with the reward service supplying
 * the rewards that go into them. `Initialize` connects both panels and must run before a claim can
 * be handled. A video claim has an extra step in front, `BeforeClaim`, which shows a rewarded ad.
 */
#include "ui/rewards/portions/DailyRewardsPopup.h"

#include "economy/RewardEvents.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "framework/ads/IAdEventRequest.h"
#include "ui/rewards/portions/TimedRewardsPanel.h"
#include "ui/rewards/portions/VideoRewardsPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {
// Serves both as the placement of the ad and as the source name in the event, so a change affects
// both.
constexpr const char* VideoPlacement = "DailyVideo";
}

void DailyRewardsPopup::Describe(Class<DailyRewardsPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "DailyRewardsPopup", .IsPopup = true, .HideScreensUnder = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("TimedRewardsPanel", &DailyRewardsPopup::m_TimedRewardsPanel)
        .Required("VideoRewardsPanel", &DailyRewardsPopup::m_VideoRewardsPanel);
}
ENGINE_CLASS(DailyRewardsPopup, BasePopupScreen);

void DailyRewardsPopup::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_RewardService = context.ServiceLocator().Require<IDoreviRewardService>();
    m_TimedRewardsPanel->OnPortionClaim.Subscribe(this, &DailyRewardsPopup::TimedRewardsPanelOnPortionClaim);
    m_VideoRewardsPanel->Initialize(context);
    m_VideoRewardsPanel->OnPortionClaim.Subscribe(this, &DailyRewardsPopup::VideoRewardsPanelOnPortionClaim);
    // The lambda holds its own reference to the ad service, so the popup needs no field for it.
    // The panel's callback is handed on to the ad service, which reports the outcome through it.
    m_VideoRewardsPanel->BeforeClaim = [ads = context.ServiceLocator().Require<IAdEventRequest>()](auto watched) {
        ads->ShowRewarded(std::move(watched), VideoPlacement);
    };
}

void DailyRewardsPopup::TimedRewardsPanelOnPortionClaim(TimedRewardPortion& portion) {
    // A timed portion brings its own reward, whose id and list are used here, while the source
    // name comes from the portion.
    m_EventAggregator->Trigger(RewardsAcquiredEvent{.Rewards = m_RewardService->GetRewards(portion.Reward()->Rewards),
                                                    .Source = RewardSource::Chest,
                                                    .SourceId = portion.Reward()->Id(),
                                                    .SourceName = portion.Identification()});
}

void DailyRewardsPopup::VideoRewardsPanelOnPortionClaim(RewardPortion portion) {
    m_EventAggregator->Trigger(
        RewardsAcquiredEvent{.Rewards = m_RewardService->GetRewards(m_VideoRewardsPanel->RewardsOf(portion)),
                             .Source = RewardSource::Video,
                             .SourceId = portion.RewardId,
                             .SourceName = VideoPlacement});
}

} // namespace Dorevi
