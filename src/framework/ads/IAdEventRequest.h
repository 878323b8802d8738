#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

/// With true if the player is to get the reward.
using RewardedCallback = std::function<void(bool rewarded)>;
using OfferWallCreditsCallback = std::function<void(std::int64_t credits, std::int64_t totalCredits)>;
using AdParameters = std::vector<Engine::Value>;

struct EventRequestParameters {
    std::string Source; ///< The placement.
    AdParameters AditionalAdParams;
};

struct RewardedEventRequestParams : EventRequestParameters {
    RewardedCallback OnRewardCallback;
};

struct OfferwallGetCreditsEventRequestParams : EventRequestParameters {
    OfferWallCreditsCallback OnGetCreditsCallback;
};

/// The way of the game to ads. A request only raises an event, which a bridge carries out on the ads service.
class IAdEventRequest : public virtual Zelkra::IService {
public:
    virtual void ShowInterestial(std::string source, AdParameters parameters = {}) = 0;
    virtual void ShowRewarded(RewardedCallback callback, std::string source, AdParameters parameters = {}) = 0;
    virtual void ShowBaner(std::string source, AdParameters parameters = {}) = 0;
    virtual void ShowOfferwall(std::string source, AdParameters parameters = {}) = 0;
    virtual void GetOfferWallCredits(OfferWallCreditsCallback callback, std::string source,
                                     AdParameters parameters = {}) = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsOfferWallReady() const = 0;

    Engine::Event<const EventRequestParameters&> ShowInterestHadnler;
    Engine::Event<const EventRequestParameters&> ShowBannerEventHandler;
    Engine::Event<const RewardedEventRequestParams&> ShowReardedVideoEventHandler;
    Engine::Event<const OfferwallGetCreditsEventRequestParams&> GetOfferwallCreditsEventHandler;
};

} // namespace Dorevi
