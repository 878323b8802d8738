/*
 * Builds a fixed set of services and hands them to the dependency manager in a single
 * `RegisterServices` call. A scene root that has found this installer makes that call before it
 * registers its own services. The installer keeps no reference to what it creates; its only state
 * is the settings for `DoreviRateUsService`, which the content has to supply.
 */
#include "economy/chests/DoreviChestSlotsService.h"
#include "economy/coupons/UserGiftsService.h"
#include "economy/rewards/services/OfferWallRewardService.h"
#include "framework/core/Services.h"
#include "map/MapDataManager.h"
#include "map/walking/EngineInputService.h"
#include "profile/healing/UnitsHealthTimersSystem.h"
#include "services/ads/InterstitialInfoService.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/promotion/CrossPromoService.h"
#include "services/promotion/RateUsService.h"
#include "ui/badges/MiniNotificationService.h"
#include "ui/battle/BattleService.h"
#include "ui/popups/promotion/CrossPromoPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Makes the services that are neither components nor assets. They start, and get their frames, in this order.
class DoreviServicesInstaller final : public Component, public virtual IServiceInstaller {
public:
    static void Describe(Class<DoreviServicesInstaller>& type) {
        type.Required("RateUsSettings", &DoreviServicesInstaller::m_RateUsSettings);
    }

    void RegisterServices(IDependencyManager<IService>& manager) override {
        manager.Register(std::make_shared<BattleService>());
        manager.Register(std::make_shared<DoreviChestSlotsService>());
        manager.Register(std::make_shared<DoreviRateUsService>(m_RateUsSettings));
        manager.Register(std::make_shared<MiniNotificationService>());
        manager.Register(std::make_shared<LocalNotificationService>());
        manager.Register(std::make_shared<UnitsHealthTimersSystem>());
        manager.Register(std::make_shared<EngineInputService>());
        // The settings are obtained during registration, so the service is built with what
        // `OfInstallation` returns at that moment.
        manager.Register(std::make_shared<UserGiftsService>(UserGiftsSettings::OfInstallation()));
        // Takes the class of the popup, not an instance, so no popup has to exist yet.
        manager.Register(std::make_shared<CrossPromoService>(ClassRef::Of<CrossPromoPopup>()));
        manager.Register(std::make_shared<OfferWallRewardService>());
        manager.Register(std::make_shared<InterstitialInfoService>());
        manager.Register(std::make_shared<MapDataManager>());
    }

private:
    Ref<RateUsSettings> m_RateUsSettings;
};
ENGINE_CLASS(DoreviServicesInstaller, Component);

} // namespace Dorevi
