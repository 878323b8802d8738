/*
 * Forwards a request for offer wall credits to the ad request service, which is looked up once in
 * Initialize. GetOfferWallCredits goes straight through that reference and moves the callback
 * along, so Initialize has to run first.
 */
#pragma once

#include "framework/ads/IAdEventRequest.h"

namespace Dorevi {

class IOfferWallRewardService : public virtual Zelkra::IService {
public:
    virtual void GetOfferWallCredits(OfferWallCreditsCallback callback) = 0;
};

class OfferWallRewardService final : public Engine::Object,
                                     public virtual IOfferWallRewardService,
                                     public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_AdRequests = context.ServiceLocator().Require<IAdEventRequest>();
    }
    void GetOfferWallCredits(OfferWallCreditsCallback callback) override {
        m_AdRequests->GetOfferWallCredits(std::move(callback), {});
    }

private:
    Engine::Ref<IAdEventRequest> m_AdRequests;
};

} // namespace Dorevi
