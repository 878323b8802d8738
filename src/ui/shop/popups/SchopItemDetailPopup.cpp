/*
 * Shows one of three detail pages, chosen by the type of item passed to `WithParams`. Each
 * overload fills its page first and then lets `ShowOnly` switch the other two off, so one popup
 * can serve different items in turn. The pages are handed out by reference, which lets the shop do
 * the buying.
 */
#include "ui/shop/popups/SchopItemDetailPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void SchopItemDetailPopup::Describe(Class<SchopItemDetailPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "SchopItemDetailPopup", .IsPopup = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("CardOfferDetail", &SchopItemDetailPopup::m_CardOfferDetail)
        .Required("CurrencyProductDetail", &SchopItemDetailPopup::m_CurrencyProductDetail)
        .Required("ShopChestOfferDetail", &SchopItemDetailPopup::m_ShopChestOfferDetail);
}
ENGINE_CLASS(SchopItemDetailPopup, BasePopupScreen);

// Only the card and chest pages take the context; the currency page works from its product alone.
void SchopItemDetailPopup::Initialize(IDoreviGameContext& context) {
    m_CardOfferDetail->Initialize(context);
    m_ShopChestOfferDetail->Initialize(context);
}

SchopItemDetailPopup& SchopItemDetailPopup::WithParams(std::shared_ptr<ShopCardOffer> offer) {
    m_CardOfferDetail->SetOffer(std::move(offer));
    return ShowOnly(m_CardOfferDetail);
}

SchopItemDetailPopup& SchopItemDetailPopup::WithParams(Ref<InGameExchangeProduct> product) {
    m_CurrencyProductDetail->SetProduct(std::move(product));
    return ShowOnly(m_CurrencyProductDetail);
}

SchopItemDetailPopup& SchopItemDetailPopup::WithParams(Ref<InGameChestProduct> product) {
    m_ShopChestOfferDetail->SetChestOffer(std::move(product));
    return ShowOnly(m_ShopChestOfferDetail);
}

// The order matters: the first call raises `OnBackClick` while the popup is still open, and the
// second closes it. Both are qualified, so neither dispatches back into this override.
void SchopItemDetailPopup::Back() {
    ScreenView::Back();
    BasePopupScreen::Back();
}

// `page` must be one of the three members, as they are compared by reference; anything else would
// leave the popup with no page.
SchopItemDetailPopup& SchopItemDetailPopup::ShowOnly(const Ref<OfferDetail>& page) {
    m_CardOfferDetail->SetObjectActive(page == m_CardOfferDetail);
    m_CurrencyProductDetail->SetObjectActive(page == m_CurrencyProductDetail);
    m_ShopChestOfferDetail->SetObjectActive(page == m_ShopChestOfferDetail);
    return *this;
}

} // namespace Dorevi
