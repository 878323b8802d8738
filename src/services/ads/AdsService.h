#pragma once

#include "services/ads/AdUnits.h"

namespace Dorevi {

class IPlayerSettingsService;

/// The game's end of the mediation service. It passes results on in its own frame hook, whenever they arrive. Until it
/// has started it shows nothing. The rest of the game goes through `IAdEventRequest`.
class AdsService final : public Engine::Component, public virtual Zelkra::IService, public virtual Zelkra::IStarteable {
public:
    static Engine::Ref<AdsService> Instance() { return *s_Instance; }

    void OnStart() override;

    bool IsRewardedVideoReady() const { return m_RewardedVideo && m_RewardedVideo->IsReady(); }
    bool IsInterestReady() const { return m_Interstitial && m_Interstitial->IsReady(); }
    bool IsOfferwallReady() const { return m_Offerwall && m_Offerwall->IsReady(); }

    /// `userCancel` hears of every closing, also of one with a reward.
    void ShowRewarded(const std::string& placement, AdCallback rewarded, AdCallback failed = {},
                      AdCallback userCancel = {});
    void ShowInterstitial(const std::string& placement, AdCallback closed = {});
    void ShowOfferwall(const std::string& placement);
    void GetOfferwallCredits(OfferWallCreditsCallback callback);
    void ShowBanner();
    void HideBanner();

    bool AdsEnabled() const { return m_AdsEnabled; }
    /// No more interstitials and banners in this run.
    void RemoveAds();
    void ValidateIntegration() const;

private:
    void WhenCreated() override { *s_Instance = this; }
    void WhenPaused(bool paused) override;
    void EveryFrame() override;
    void PassConsent() const;

    static inline Engine::Global<Engine::Ref<AdsService>> s_Instance;

    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
    std::shared_ptr<AdRewardedVideo> m_RewardedVideo;
    std::shared_ptr<AdInterstitial> m_Interstitial;
    std::shared_ptr<AdOfferwall> m_Offerwall;
    std::shared_ptr<AdBanner> m_Banner;

    AdCallback m_RewardedAction;
    AdCallback m_FailAction;
    AdCallback m_UserCancelAction;
    AdCallback m_InterstitialClosedAction;
    bool m_DispatchRewardedAction = false;
    bool m_DispatchFailAction = false;
    bool m_RewardedVideoClosed = false;
    bool m_InterstitialClosed = false;
    bool m_AdsEnabled = true;
    bool m_Initialized = false;
};

} // namespace Dorevi
