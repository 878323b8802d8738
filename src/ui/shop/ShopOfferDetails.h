/*
 * Declares one detail page for each kind of shop item. They work alike: a setter stores the item
 * and draws it, and BuyClick raises OnBuyClick with the stored item. Payment is left to the
 * listener, so the setter has to run before the button can report anything useful.
 */
#pragma once

#include "economy/shop/IShopCardOffersService.h"
#include "framework/shop/InGameProducts.h"
#include "ui/shop/OfferDetail.h"

// The pages of `SchopItemDetailPopup`. They only report the buy button.

namespace Zelkra {
class IScreenManager;
}

namespace Dorevi {

class GameCardHeader;
class IDoreviSpellCardService;
class IDoreviUnitCardService;

// Shows a card offer, including one that has already been bought.
class CardOfferDetail final : public OfferDetail, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<CardOfferDetail>& type);

    void Initialize(IDoreviGameContext& context) override;
    void SetOffer(std::shared_ptr<ShopCardOffer> offer);
    // Raised for a purchased offer as well; ShopScreen::BuyCardClick ignores those.
    void BuyClick() override { OnBuyClick.Raise(m_Offer); }
    /// Opens the card's own popup.
    void OnCardClick();

    Engine::Event<std::shared_ptr<ShopCardOffer>> OnBuyClick;

private:
    Engine::Ref<GameCardHeader> m_CardIcon;
    Engine::Ref<Engine::Text> m_CardCountText;

    // Shared with whoever supplied the offer, so a purchase recorded on that object is visible
    // here too.
    std::shared_ptr<ShopCardOffer> m_Offer;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
    Engine::Ref<IDoreviUnitCardService> m_CardService;
    Engine::Ref<IDoreviSpellCardService> m_SpellService;
};

class ShopChestOfferDetail final : public ChestOfferDetail {
public:
    // Hides the base overloads of the same name, which take a chest and a price separately.
    void SetChestOffer(Engine::Ref<Zelkra::InGameChestProduct> product);
    void BuyClick() override { OnBuyClick.Raise(m_ChestProduct); }

    Engine::Event<Engine::Ref<Zelkra::InGameChestProduct>> OnBuyClick;

private:
    Engine::Ref<Zelkra::InGameChestProduct> m_ChestProduct;
};

class CurrencyOfferDetail final : public OfferDetail {
public:
    static void Describe(Engine::Class<CurrencyOfferDetail>& type);

    void SetProduct(Engine::Ref<Zelkra::InGameExchangeProduct> product);
    // Passes on the product of the latest SetProduct.
    void BuyClick() override { OnBuyClick.Raise(m_Product); }

    Engine::Event<Engine::Ref<Zelkra::InGameExchangeProduct>> OnBuyClick;

private:
    Engine::Ref<Engine::Image> m_CurrencyImage;
    Engine::Ref<Engine::Text> m_CurrencyCountText;
    Engine::Ref<Zelkra::InGameExchangeProduct> m_Product;
};

} // namespace Dorevi
