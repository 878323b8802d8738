#pragma once

#include "framework/ads/IAdEventRequest.h"

namespace Dorevi {

/// A request that nobody listens to is dropped, and never calls back.
class AdEventRequest final : public Engine::Object, public virtual IAdEventRequest {
public:
    void ShowInterestial(std::string source, AdParameters parameters) override;
    void ShowRewarded(RewardedCallback callback, std::string source, AdParameters parameters) override;
    void ShowBaner(std::string source, AdParameters parameters) override;
    void ShowOfferwall(std::string source, AdParameters parameters) override;
    void GetOfferWallCredits(OfferWallCreditsCallback callback, std::string source, AdParameters parameters) override;
    bool IsRewardedReady() const override { return IsRewardedReadyFunction && IsRewardedReadyFunction(); }
    bool IsOfferWallReady() const override { return IsOfferwallReadyFunction && IsOfferwallReadyFunction(); }

    Engine::Event<const EventRequestParameters&> ShowOfferEventHandler;
    std::function<bool()> IsRewardedReadyFunction;
    std::function<bool()> IsOfferwallReadyFunction;
};

class AdBridgeInstaller final : public Engine::Component, public virtual IServiceInstaller {
public:
    void RegisterServices(Zelkra::IDependencyManager<Zelkra::IService>& manager) override;

    std::shared_ptr<AdEventRequest> Request;
};

/// Carries the game's requests out on the ads service. Where there is no video, an interstitial earns the reward. A
/// video that fails or is abandoned never calls back.
class AdsFrameworkBridge final : public Engine::Component {
public:
    static void Describe(Engine::Class<AdsFrameworkBridge>& type);

private:
    void WhenCreated() override;
    void ShowRewarded(const RewardedEventRequestParams& request);
    void DispatchReward();

    Engine::Ref<AdBridgeInstaller> m_Installer;
    RewardedCallback m_RewardDispatchAction; ///< That of the latest request.
};

} // namespace Dorevi
