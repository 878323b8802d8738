/*
 * Shows an offer with its countdown and follows a tap through to the purchase. The tap goes from
 * the offer's view to OfferClick, which starts watching the product and raises OnProductClick for
 * a listener to act on. A purchase then comes back through ProductBought, while a failure or
 * disabling the entry ends the watch without an event.
 */
#include "framework/shop/offers/SpecialOfferViews.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/shop/GameProduct.h"

using namespace Engine;

namespace Zelkra {

void SpecialOfferPrefab::Describe(Class<SpecialOfferPrefab>& type) {
    type.Method("OnOfferClick", &SpecialOfferPrefab::OnOfferClick);
}
ENGINE_CLASS(SpecialOfferPrefab, Component);

void SpecialOfferMonoTemplate::Describe(Class<SpecialOfferMonoTemplate>& type) {
    type.Required("ProductName", &SpecialOfferMonoTemplate::m_ProductName)
        .Field("Graphic", &SpecialOfferMonoTemplate::m_Graphic)
        .Required("RemainingTime", &SpecialOfferMonoTemplate::m_RemainingTime)
        .Required("OfferViewParent", &SpecialOfferMonoTemplate::m_OfferViewParent);
}
ENGINE_CLASS(SpecialOfferMonoTemplate, Component);

void SpecialOfferMonoTemplate::SetOffer(Ref<ISpecialOffer> offer) {
    m_Offer = offer;
    m_ProductName->SetText(offer->Name());
    if (m_Graphic) {
        m_Graphic->SetSprite(offer->Graphic());
    }
    // Fills in the countdown at once, so the previous offer's time does not linger until the next
    // frame.
    EveryFrame();

    if (m_OfferView) {
        // The search below the parent may find the same view again, and a second subscription
        // would report each tap twice.
        m_OfferView->OnSpecialOfferClick.UnsubscribeAll(this);
    }
    // An offer whose Prefab is empty is treated like one that brings no view.
    if (const auto withView = offer.As<ISpecialOfferWithPrefab>(); withView && withView->Prefab()) {
        if (m_OfferView) {
            m_OfferView->GetSceneObject()->Destroy();
        }
        m_OfferView = Instantiate(withView->Prefab(), m_OfferViewParent);
    } else {
        m_OfferView = m_OfferViewParent->GetComponentInChildren<SpecialOfferPrefab>();
    }
    if (m_OfferView) {
        m_OfferView->OnSpecialOfferClick.Subscribe(this, &SpecialOfferMonoTemplate::OfferClick);
        m_OfferView->Show(offer);
    }
}

void SpecialOfferMonoTemplate::EveryFrame() {
    if (m_Offer) {
        // An expired offer has a negative time, which the countdown shows as zero.
        const TimeSpan remaining = std::max(m_Offer->RemainingTime(), TimeSpan{});
        m_RemainingTime->SetText(DateTimeHelper::FormatTimeIntervalCountdown(remaining));
    }
}

void SpecialOfferMonoTemplate::WhenDisabled() {
    // The loop ends because StopAwaiting takes each product off the list. It receives the product
    // by value, as a reference to the last element would not survive the removal.
    while (!m_Awaited.empty()) {
        StopAwaiting(m_Awaited.back());
    }
}

void SpecialOfferMonoTemplate::OfferClick(Ref<GameProduct> product) {
    // Another tap before the outcome raises OnProductClick again but adds no subscription, so one
    // purchase is reported once.
    if (!Contains(m_Awaited, product)) {
        m_Awaited.push_back(product);
        product->OnProductBought.Subscribe(this, &SpecialOfferMonoTemplate::ProductBought);
        product->OnProductBuyFailed.Subscribe(this, [this, product] { StopAwaiting(product); });
    }
    OnProductClick.Raise(m_Offer);
}

void SpecialOfferMonoTemplate::ProductBought(const GameProductEventArgs& outcome) {
    // Ends the watch first, so a later purchase of the product made elsewhere is not credited to
    // this entry.
    StopAwaiting(outcome.Product);
    OnProductBought.Raise(m_Offer);
}

void SpecialOfferMonoTemplate::StopAwaiting(Ref<GameProduct> product) {
    RemoveFirst(m_Awaited, product);
    if (product) {
        product->OnProductBought.UnsubscribeAll(this);
        product->OnProductBuyFailed.UnsubscribeAll(this);
    }
}

void SpecialOffersPanel::Describe(Class<SpecialOffersPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(SpecialOffersPanel, Component);

} // namespace Zelkra
