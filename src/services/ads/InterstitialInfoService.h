/*
 * Declares the question "may this interstitial be shown now?" as a service, together with its
 * implementation, which answers from the player's battles, purchases and arena rank.
 */
#pragma once

#include "framework/core/Services.h"
#include "services/ads/AdsConfig.h"

namespace Dorevi {

class IBattleProgressService;
class IDoreviShopDataService;
class IGameStatsTrackingService;

/// Spares new players, and those who have paid, the full-screen ads.
class IInterstitialInfoService : public virtual Zelkra::IService {
public:
    // The default for forceToPayer exists only here. A call through InterstitialInfoService itself
    // has to pass the argument.
    virtual bool CanShowInterstitial(AdsConfig::InterstitialPlacements placement, bool forceToPayer = false) const = 0;
};

class InterstitialInfoService final : public Engine::Object,
                                      public virtual IInterstitialInfoService,
                                      public virtual IInitializableContext {
public:
    // Has to run before the first question, because CanShowInterstitial uses the three references
    // without checking them.
    void Initialize(IDoreviGameContext& context) override;
    bool CanShowInterstitial(AdsConfig::InterstitialPlacements placement, bool forceToPayer) const override;

private:
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<IDoreviShopDataService> m_ShopData;
    Engine::Ref<IGameStatsTrackingService> m_Statistics;
};

} // namespace Dorevi
