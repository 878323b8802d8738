#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "ui/shop/ShopOfferDetails.h"

namespace Dorevi {

/// A closer look at a card offer, a pack of gold or a chest. The shop, which opens it, does the buying.
class SchopItemDetailPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<SchopItemDetailPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    SchopItemDetailPopup& WithParams(std::shared_ptr<ShopCardOffer> offer);
    SchopItemDetailPopup& WithParams(Engine::Ref<Zelkra::InGameExchangeProduct> product);
    SchopItemDetailPopup& WithParams(Engine::Ref<Zelkra::InGameChestProduct> product);
    /// Raises `OnBackClick` before it closes.
    void Back() override;

    CardOfferDetail& CardDetail() const { return *m_CardOfferDetail; }
    CurrencyOfferDetail& CurrencyDetail() const { return *m_CurrencyProductDetail; }
    ShopChestOfferDetail& ChestDetail() const { return *m_ShopChestOfferDetail; }

private:
    SchopItemDetailPopup& ShowOnly(const Engine::Ref<OfferDetail>& page);

    Engine::Ref<CardOfferDetail> m_CardOfferDetail;
    Engine::Ref<CurrencyOfferDetail> m_CurrencyProductDetail;
    Engine::Ref<ShopChestOfferDetail> m_ShopChestOfferDetail;
};

} // namespace Dorevi
