#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "framework/shop/offers/ISpecialOffersAggregator.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class DoreviSpecialOfferMonoTemplate;

/// One special offer. It closes when that is bought, and stays open after a purchase that fails.
class SpecialOfferPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<SpecialOfferPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    SpecialOfferPopup& WithParams(Engine::Ref<Zelkra::ISpecialOfferWithPrefab> offer);

private:
    void ProductBought(Engine::Ref<Zelkra::ISpecialOffer> offer);

    Engine::Ref<DoreviSpecialOfferMonoTemplate> m_Offer;
    Engine::Ref<Zelkra::ISpecialOffersAggregator> m_SpecialOffersManager;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
