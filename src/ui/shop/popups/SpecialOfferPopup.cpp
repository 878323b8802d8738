/*
 * Presents a single special offer, starts its purchase on a click and closes once it is bought.
 * `Initialize` wires the offer widget to the services, and `WithParams` fills it and announces the
 * showing. A completed purchase comes back through `ProductBought`.
 */
#include "ui/shop/popups/SpecialOfferPopup.h"

#include "economy/offers/OfferEvents.h"
#include "ui/shop/widgets/SpecialOfferPrefabs.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void SpecialOfferPopup::Describe(Class<SpecialOfferPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "SpecialOfferPopup", .IsPopup = true, .HideScreensUnder = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("Offer", &SpecialOfferPopup::m_Offer);
}
ENGINE_CLASS(SpecialOfferPopup, BasePopupScreen);

void SpecialOfferPopup::Initialize(IDoreviGameContext& context) {
    m_SpecialOffersManager = context.ServiceLocator().Require<ISpecialOffersAggregator>();
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    // Only starts the purchase; the result arrives separately through `OnProductBought`, so the
    // popup stays open meanwhile.
    m_Offer->OnProductClick.Subscribe([](Ref<ISpecialOffer> offer) { offer->GetProduct()->TryToPurchase(); });
    m_Offer->OnProductBought.Subscribe(this, &SpecialOfferPopup::ProductBought);
}

SpecialOfferPopup& SpecialOfferPopup::WithParams(Ref<ISpecialOfferWithPrefab> offer) {
    // Filling the widget waits until the start has run. The lambda holds its own reference to the
    // offer, since it may run after this method has returned.
    EnsureAfterStartRun([this, offer] {
        m_Offer->SetOffer(offer);
        m_EventAggregator->Trigger(SpecialOfferShowEvent{.Offer = offer, .Placement = OfferPlacement::Popup});
    });
    return *this;
}

void SpecialOfferPopup::ProductBought(Ref<ISpecialOffer> offer) {
    // The aggregator is told before the event goes out, so listeners react to an offer already
    // reported as bought.
    m_SpecialOffersManager->OfferBought(offer);
    m_EventAggregator->Trigger(SpecialOfferBought{.Offer = offer, .Placement = OfferPlacement::Popup});
    Back();
}

} // namespace Dorevi
