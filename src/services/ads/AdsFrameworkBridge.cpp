/*
 * Turns the game's ad requests into calls on the ads service. A call on AdEventRequest only raises
 * an event. AdsFrameworkBridge creates that object, fills in its two readiness functions,
 * subscribes to its events and hands it to the installer, which registers it as a service. For a
 * rewarded request the bridge keeps the caller's callback in m_RewardDispatchAction until an ad
 * has ended well, then calls it once with true.
 */
#include "services/ads/AdsFrameworkBridge.h"

#include "services/ads/AdsConfig.h"
#include "services/ads/AdsService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

using AdsConfig::InterstitialPlacements;

void AdEventRequest::ShowInterestial(std::string source, AdParameters parameters) {
    ShowInterestHadnler.Raise({std::move(source), std::move(parameters)});
}

void AdEventRequest::ShowRewarded(RewardedCallback callback, std::string source, AdParameters parameters) {
    ShowReardedVideoEventHandler.Raise({{std::move(source), std::move(parameters)}, std::move(callback)});
}

void AdEventRequest::ShowBaner(std::string source, AdParameters parameters) {
    ShowBannerEventHandler.Raise({std::move(source), std::move(parameters)});
}

void AdEventRequest::ShowOfferwall(std::string source, AdParameters parameters) {
    ShowOfferEventHandler.Raise({std::move(source), std::move(parameters)});
}

void AdEventRequest::GetOfferWallCredits(OfferWallCreditsCallback callback, std::string source,
                                         AdParameters parameters) {
    GetOfferwallCreditsEventHandler.Raise({{std::move(source), std::move(parameters)}, std::move(callback)});
}

ENGINE_CLASS(AdBridgeInstaller, Component);

void AdBridgeInstaller::RegisterServices(IDependencyManager<IService>& manager) {
    // Request is filled by AdsFrameworkBridge::WhenCreated, so the bridge has to be created before
    // services are registered. If it was not, this stops the installation instead of registering
    // an empty service.
    Guard::ThrowIfNull(Ref<AdEventRequest>(Request));
    manager.Register(Request);
}

void AdsFrameworkBridge::Describe(Class<AdsFrameworkBridge>& type) {
    type.Required("Installer", &AdsFrameworkBridge::m_Installer);
}
ENGINE_CLASS(AdsFrameworkBridge, Component);

void AdsFrameworkBridge::WhenCreated() {
    const auto requests = std::make_shared<AdEventRequest>();
    requests->IsRewardedReadyFunction = [] {
        // An interstitial counts as well, because ShowRewarded below falls back to one when there
        // is no video.
        return AdsService::Instance()->IsRewardedVideoReady() || AdsService::Instance()->IsInterestReady();
    };
    requests->IsOfferwallReadyFunction = [] { return AdsService::Instance()->IsOfferwallReady(); };

    requests->ShowInterestHadnler.Subscribe(
        this, [](const EventRequestParameters& request) { AdsService::Instance()->ShowInterstitial(request.Source); });
    requests->ShowReardedVideoEventHandler.Subscribe(this, &AdsFrameworkBridge::ShowRewarded);
    requests->ShowOfferEventHandler.Subscribe(
        this, [] { AdsService::Instance()->ShowOfferwall(AdsConfig::PLACEMENT_OFFERWALL_DEFAULT); });
    requests->GetOfferwallCreditsEventHandler.Subscribe(this, [](const OfferwallGetCreditsEventRequestParams& request) {
        AdsService::Instance()->GetOfferwallCredits(request.OnGetCreditsCallback);
    });
    m_Installer->Request = requests;
}

void AdsFrameworkBridge::ShowRewarded(const RewardedEventRequestParams& request) {
    // There is room for one callback. A second request made before the first has paid out replaces
    // it, and the first caller is then not called.
    m_RewardDispatchAction = request.OnRewardCallback;
    AdsService& ads = *AdsService::Instance();
    if (!ads.IsRewardedVideoReady()) {
        // The reward waits until the interstitial has closed. If nothing is shown, the callback
        // stays stored until the next request overwrites it.
        ads.ShowInterstitial(EnumName(InterstitialPlacements::RewardBackfill),
                             Guarded(this, [this] { DispatchReward(); }));
        return;
    }
    // The first extra parameter, read as a boolean, asks for an interstitial after the video. An
    // empty list means no.
    const bool interstitialFollows = !request.AditionalAdParams.empty() && request.AditionalAdParams.front().AsBool();
    ads.ShowRewarded(request.Source, Guarded(this, [this, interstitialFollows] {
                         if (interstitialFollows) {
                             // No closing callback is given here, so the reward below is paid
                             // without waiting for this interstitial.
                             AdsService::Instance()->ShowInterstitial(
                                 EnumName(InterstitialPlacements::AfterRewardVideo));
                         }
                         DispatchReward();
                     }));
}

void AdsFrameworkBridge::DispatchReward() {
    // The member is emptied before the call. A callback that asks for another ad can therefore
    // store a new one without losing it, and a second dispatch finds nothing to do.
    if (const RewardedCallback callback = std::exchange(m_RewardDispatchAction, nullptr)) {
        callback(true);
    }
}

} // namespace Dorevi
