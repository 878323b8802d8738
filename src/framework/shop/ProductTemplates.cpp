/*
 * Fills a shop entry from its product and passes on the product's events. SetProduct binds the
 * entry, and from then on WhenEnabled and WhenDisabled add and remove the subscriptions, so a
 * disabled entry hears nothing and is filled afresh when it is enabled again. The subclasses add
 * the currency's icon or start a video.
 */
#include "framework/shop/ProductTemplates.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;

namespace Zelkra {
namespace {

void ShowUnlessEmpty(const Ref<Text>& label, std::string text) {
    if (label) {
        // The test must come before the move on the next line, which gives the text away.
        label->SetObjectActive(!text.empty());
        label->SetText(std::move(text));
    }
}

} // namespace

void ProductMonoTemplate::Describe(Class<ProductMonoTemplate>& type) {
    type.Field("ProductName", &ProductMonoTemplate::m_ProductName)
        .Field("ProductDescription", &ProductMonoTemplate::m_ProductDescription)
        .Field("ProductPrice", &ProductMonoTemplate::m_ProductPrice)
        .Field("ProductIcon", &ProductMonoTemplate::m_ProductIcon)
        .Field("ItemButton", &ProductMonoTemplate::m_ItemButton);
}
ENGINE_CLASS(ProductMonoTemplate, Component);

void ProductMonoTemplate::SetProduct(Ref<GameProduct> product) {
    // Must run while m_Product is still the old product, or its events would go on reaching this
    // entry.
    WhenDisabled();
    m_Product = std::move(product);
    if (m_ItemButton) {
        // Removed first, so that an entry given a second product still handles a click once.
        m_ItemButton->OnClick.Unsubscribe(this, &ProductMonoTemplate::ItemClick);
        m_ItemButton->OnClick.Subscribe(this, &ProductMonoTemplate::ItemClick);
    }
    // An inactive entry is only filled; its subscriptions wait for WhenEnabled.
    IsActiveAndEnabled() ? WhenEnabled() : FillDetails();
}

void ProductMonoTemplate::FillDetails() {
    ShowUnlessEmpty(m_ProductName, m_Product->ProductName());
    ShowUnlessEmpty(m_ProductDescription, m_Product->ProductDescription());
    ShowUnlessEmpty(m_ProductPrice, m_Product->PriceString());
    if (m_ProductIcon) {
        m_ProductIcon->SetObjectActive(static_cast<bool>(m_Product->ProductIcon()));
        m_ProductIcon->SetSprite(m_Product->ProductIcon());
    }
}

void ProductMonoTemplate::ProductBuyFailed(std::string reason) {
    OnProductBoughtFailed.Raise({.Product = m_Product, .Message = std::move(reason)});
}

void ProductMonoTemplate::WhenEnabled() {
    // The entry may be enabled before it has a product; SetProduct then calls this again.
    if (!m_Product) {
        return;
    }
    FillDetails();
    Localization::OnLanguageChanged.Subscribe(this, [this] { FillDetails(); });
    // The product itself is the source, so a purchase that was started elsewhere is reported here
    // too.
    m_Product->OnProductBought.Subscribe(this, [this] { OnProductBought.Raise(m_Product); });
    m_Product->OnProductBuyFailed.Subscribe(
        this, [this](const GameProductEventArgs& failure) { ProductBuyFailed(failure.Message); });
}

void ProductMonoTemplate::WhenDisabled() {
    Localization::OnLanguageChanged.UnsubscribeAll(this);
    if (m_Product) {
        m_Product->OnProductBought.UnsubscribeAll(this);
        m_Product->OnProductBuyFailed.UnsubscribeAll(this);
    }
}

void InGameProductMonoTemplate::Describe(Class<InGameProductMonoTemplate>& type) {
    type.Required("BuingCurrencyImage", &InGameProductMonoTemplate::m_BuingCurrencyImage);
}
ENGINE_CLASS(InGameProductMonoTemplate, ProductMonoTemplate);

// The product must be an InGameProduct. The base writes the price with the currency's name, such
// as "1,500 Coins"; this replaces it with the number alone, as the icon shows the currency.
void InGameProductMonoTemplate::FillDetails() {
    ProductMonoTemplate::FillDetails();
    const CurrencyChange cost = m_Product.As<InGameProduct>()->Cost();
    m_BuingCurrencyImage->SetSprite(cost.Currency->Icon());
    m_ProductPrice->SetText(Localization::Number(cost.Value));
}

ENGINE_CLASS(InGameChestProductMonoTemplate, InGameProductMonoTemplate);
ENGINE_CLASS(InGameExchangeProductMonoTemplate, InGameProductMonoTemplate);
ENGINE_CLASS(ShopProductMonoTemplate, ProductMonoTemplate);
ENGINE_CLASS(VideoProductMonoTemplate, ProductMonoTemplate);

void VideoProductMonoTemplate::ItemClick() {
    // False means that no video could start. The product raises no event for that, so the entry
    // reports the failure itself.
    if (!m_Product->TryToPurchase()) {
        ProductBuyFailed("Video not avaliable");
    }
}

} // namespace Zelkra
