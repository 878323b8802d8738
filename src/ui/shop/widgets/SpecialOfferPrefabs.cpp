/*
 * Fills the views that present special offers: one product, several side by side, or just a chest.
 * Each Show casts the offer, or its product, to the kind that it can present, and skips what does
 * not fit. Products are drawn by SetProduct of the single view, which the multiple view calls on
 * its children. Clicks go the other way: a child reports its product, and the multiple view
 * records the choice in the offer before it reports a click itself.
 */
#include "ui/shop/widgets/SpecialOfferPrefabs.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/RewardChest.h"
#include "framework/shop/ShopProducts.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GameCurrencyText::Describe(Class<GameCurrencyText>& type) {
    type.Required("Currency", &GameCurrencyText::Currency)
        .Required("CurrencyText", &GameCurrencyText::CurrencyText)
        .Field("AdditionalGameObjects", &GameCurrencyText::AdditionalGameObjects);
}

void SingleProductSpecialOfferPrefab::Describe(Class<SingleProductSpecialOfferPrefab>& type) {
    // The price is dereferenced for any product, so it is required. The icon and currency lists
    // are only looped over and may stay empty.
    type.Field("Background", &SingleProductSpecialOfferPrefab::m_Background)
        .Field("ChestIcon", &SingleProductSpecialOfferPrefab::m_ChestIcon)
        .Field("ChestName", &SingleProductSpecialOfferPrefab::m_ChestName)
        .Field("CurenciiesLabels", &SingleProductSpecialOfferPrefab::m_CurenciiesLabels)
        .Required("ProductPrice", &SingleProductSpecialOfferPrefab::m_ProductPrice);
}
ENGINE_CLASS(SingleProductSpecialOfferPrefab, SpecialOfferPrefab);

void SingleProductSpecialOfferPrefab::Show(Ref<ISpecialOffer> offer) {
    if (const auto single = offer.As<ISingleProductSpecialOffer>()) {
        SetProduct(single->OfferProduct());
    }
    // Does not depend on the cast above. An offer without a picture keeps the background that is
    // already there.
    if (offer->Graphic()) {
        ShowSprite(m_Background, offer->Graphic());
    }
}

void SingleProductSpecialOfferPrefab::SetProduct(Ref<GameProduct> product) {
    m_Product = product;
    m_ProductPrice->SetText(product->PriceString());
    // The two casts are independent: a product may be a chest, a bundle of rewards, both or
    // neither, and each part is filled only for its own kind.
    if (const auto chest = product.As<IRewardChestProduct>()) {
        for (const Ref<Image>& image : m_ChestIcon) {
            image->SetSprite(chest->RewardChest()->Icon);
        }
        ShowText(m_ChestName, chest->RewardChest()->Name());
    }
    if (const auto bundle = product.As<IGameRewardsProduct>()) {
        SetCurrencies(bundle->Rewards().Rewards);
    }
}

void SingleProductSpecialOfferPrefab::SetCurrencies(const std::vector<CurrencyChange>& changes) {
    // Goes by the labels, not by the changes. With labels for A and B, and changes of 50 A and 7
    // C, A shows 50, B is hidden and C appears nowhere.
    for (const GameCurrencyText& label : m_CurenciiesLabels) {
        // Takes the first change in that currency; further ones are not added to it.
        const auto change = std::ranges::find(changes, label.Currency, &CurrencyChange::Currency);
        const int amount = change != changes.end() ? change->Value : 0;
        label.CurrencyText->SetText(Localization::Number(amount));
        label.CurrencyText->SetObjectActive(amount > 0);
        for (const Ref<SceneObject>& object : label.AdditionalGameObjects) {
            object->SetActive(amount > 0);
        }
    }
}

void MultipleSpecialOfferPrefab::Describe(Class<MultipleSpecialOfferPrefab>& type) {
    type.Required("Offers", &MultipleSpecialOfferPrefab::m_Offers);
}
ENGINE_CLASS(MultipleSpecialOfferPrefab, SpecialOfferPrefab);

void MultipleSpecialOfferPrefab::WhenStarted() {
    for (const Ref<SingleProductSpecialOfferPrefab>& view : m_Offers) {
        view->OnSpecialOfferClick.Subscribe(this, &MultipleSpecialOfferPrefab::OnOfferClick);
    }
}

void MultipleSpecialOfferPrefab::Show(Ref<ISpecialOffer> offer) {
    if (const auto multiple = offer.As<IMultipleProductsSpecialOffer>()) {
        m_Offer = multiple;
        // Products and views are paired by index. With more products than views, at() throws
        // instead of dropping a product silently.
        for (std::size_t index = 0; index < multiple->OfferProducts().size(); ++index) {
            m_Offers.at(index)->SetProduct(multiple->OfferProducts()[index]);
        }
    }
}

void MultipleSpecialOfferPrefab::OnOfferClick(Ref<GameProduct> product) {
    // Needs an earlier Show, which sets m_Offer. The choice comes before the report because
    // GetProduct passes on the offer's answer, and a listener may ask for it.
    m_Offer->ChoseProduct(std::move(product));
    SpecialOfferPrefab::OnOfferClick();
}

void DoreviSpecialOfferPrefab::Describe(Class<DoreviSpecialOfferPrefab>& type) {
    type.Field("ChestImage", &DoreviSpecialOfferPrefab::m_ChestImage)
        .Field("ChestName", &DoreviSpecialOfferPrefab::m_ChestName);
}
ENGINE_CLASS(DoreviSpecialOfferPrefab, SpecialOfferPrefab);

void DoreviSpecialOfferPrefab::Show(Ref<ISpecialOffer> offer) {
    // Kept even when it is not of the kind drawn below, so that GetProduct can still answer.
    m_Product = offer->GetProduct();
    if (const auto bundle = m_Product.As<ChestAndCurrencyShopProduct>()) {
        ShowSprite(m_ChestImage, bundle->RewardChest()->Icon);
        ShowText(m_ChestName, bundle->RewardChest()->Name());
    }
}

ENGINE_CLASS(DoreviSpecialOfferMonoTemplate, SpecialOfferMonoTemplate);

void DoreviSpecialOfferPanel::Describe(Class<DoreviSpecialOfferPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(DoreviSpecialOfferPanel, Component);

} // namespace Dorevi
