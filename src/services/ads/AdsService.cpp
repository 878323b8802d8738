/*
 * Runs the ad units and hands their results to the game from the frame hook. OnStart sets up the
 * mediation service first and then creates the units. A unit's result only sets a flag in this
 * class, and EveryFrame later clears the flag and calls the stored action. Requests made before
 * the start find no unit and do nothing. RemoveAds takes away interstitials and banners but leaves
 * rewarded videos and the offerwall.
 */
#include "services/ads/AdsService.h"

#include "framework/core/helpers/CallOnce.h"
#include "platform/Settings.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "services/ads/AdsConfig.h"
#include "services/analytics/AnalyticsWrapper.h"

using namespace Engine;
using Zelkra::CallOnce;

namespace Dorevi {

using Platform::AdMediation;

ENGINE_CLASS(AdsService, Component);

void AdsService::OnStart() {
    // A second start ends here. Otherwise the units would be created anew and register for the
    // mediation events again.
    if (std::exchange(m_Initialized, true)) {
        return;
    }
    m_PlayerSettings = GetService<IPlayerSettingsService>();
    PassConsent();
    AdMediation& mediation = AdMediation::Get();
    mediation.SetAdaptersDebug(AdsConfig::DEBUG_ADAPTER);
    mediation.SetUserId(AnalyticsWrapper::GetUserId());
    mediation.Init(Platform::Settings::Get().Text(AdsConfig::APP_KEY));

    m_RewardedVideo = std::make_shared<AdRewardedVideo>([this] { m_RewardedVideoClosed = true; });
    m_RewardedVideo->RegisterEvents();
    m_Offerwall = std::make_shared<AdOfferwall>();
    m_Offerwall->RegisterEvents();
    // If RemoveAds was called before the start, there is no interstitial unit, and IsInterestReady
    // stays false.
    if (m_AdsEnabled) {
        m_Interstitial = std::make_shared<AdInterstitial>();
        m_Interstitial->RegisterEvents();
    }
}

void AdsService::PassConsent() const {
    // Without a settings service, consent is passed as refused.
    AdMediation::Get().SetConsent(m_PlayerSettings && m_PlayerSettings->Settings().GDPRAggreed);
}

void AdsService::EveryFrame() {
    if (!m_Initialized) {
        return;
    }
    // A new player answers after the start.
    PassConsent();
    // The flag is cleared before the action runs, so an action that starts another video does not
    // have its new state wiped afterwards. When reward and closing arrive in the same frame, the
    // reward is handed out first.
    if (std::exchange(m_DispatchRewardedAction, false)) {
        CallOnce(m_RewardedAction);
    }
    if (std::exchange(m_DispatchFailAction, false)) {
        CallOnce(m_FailAction);
    }
    if (std::exchange(m_RewardedVideoClosed, false)) {
        CallOnce(m_UserCancelAction);
    }
    if (std::exchange(m_InterstitialClosed, false)) {
        CallOnce(m_InterstitialClosedAction);
    }
}

void AdsService::WhenPaused(bool paused) {
    AdMediation::Get().SetPaused(paused);
}

void AdsService::ShowRewarded(const std::string& placement, AdCallback rewarded, AdCallback failed,
                              AdCallback userCancel) {
    if (!m_RewardedVideo) {
        return;
    }
    m_RewardedAction = std::move(rewarded);
    m_FailAction = std::move(failed);
    m_UserCancelAction = std::move(userCancel);
    // Flags left over from an earlier video would otherwise fire the actions just stored for this
    // one.
    m_DispatchRewardedAction = m_DispatchFailAction = m_RewardedVideoClosed = false;
    m_RewardedVideo->Show(
        placement, [this] { m_DispatchRewardedAction = true; }, [this] { m_DispatchFailAction = true; });
}

void AdsService::ShowInterstitial(const std::string& placement, AdCallback closed) {
    if (m_Interstitial) {
        // The callback travels with the ad and reaches the member only when that ad closes, so a
        // request that shows nothing leaves no action behind.
        m_Interstitial->Show(placement, [this, closed = std::move(closed)] {
            m_InterstitialClosedAction = closed;
            m_InterstitialClosed = true;
        });
    }
}

void AdsService::ShowOfferwall(const std::string& placement) {
    if (m_Offerwall) {
        m_Offerwall->Show(placement);
    }
}

void AdsService::GetOfferwallCredits(OfferWallCreditsCallback callback) {
    if (m_Offerwall) {
        m_Offerwall->GetCredits(std::move(callback));
    }
}

void AdsService::ShowBanner() {
    if (m_Initialized && m_AdsEnabled) {
        m_Banner = std::make_shared<AdBanner>();
        m_Banner->RegisterEvents();
    }
}

void AdsService::HideBanner() {
    if (const auto banner = std::exchange(m_Banner, nullptr)) {
        banner->Hide();
    }
}

void AdsService::RemoveAds() {
    // Cleared before the banner is hidden, and from then on ShowBanner does nothing.
    m_AdsEnabled = false;
    m_Interstitial = nullptr;
    HideBanner();
}

void AdsService::ValidateIntegration() const {
    if (m_Initialized) {
        AdMediation::Get().ValidateIntegration();
    }
}

} // namespace Dorevi
