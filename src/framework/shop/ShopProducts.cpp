/*
 * Links configured products with the platform's store and carries a purchase from request to
 * outcome. ConnectToStore replaces the configured prices with the store's listings and sets
 * Available, on which PriceString and TryToPurchase then depend. An accepted request runs on in
 * Pay, which reports its end through events rather than a return value.
 */
#include "framework/shop/ShopProducts.h"

#include "engine/text/Localization.h"
#include "framework/rewards/RewardChest.h"
#include "platform/commerce/Store.h"

using namespace Engine;
using Platform::PurchaseResult;
using Platform::Store;
using Platform::StoreListing;

namespace Zelkra {

void ShopProduct::Describe(Class<ShopProduct>& type) {
    type.Field("ProductType", &ShopProduct::Type)
        .Required("Price", &ShopProduct::Price)
        .Required("Currency", &ShopProduct::Currency);
}
ENGINE_CLASS(ShopProduct, GameProduct);

// Takes the list by value, so that the coroutine keeps its own copy while it waits for the store;
// a reference could outlive the caller's list.
Task<> ShopProduct::ConnectToStore(std::vector<Ref<ShopProduct>> products) {
    std::vector<StoreListing> wanted;
    for (const Ref<ShopProduct>& product : products) {
        wanted.push_back({.Id = product->ProductId(), .Price = product->Price, .Currency = product->Currency});
    }
    const std::vector<StoreListing> listings = co_await Store::Get().Connect(std::move(wanted));
    for (const Ref<ShopProduct>& product : products) {
        const auto listing = std::ranges::find(listings, product->ProductId(), &StoreListing::Id);
        // A product that was available after an earlier connection loses that state here if the
        // store no longer lists it.
        if (listing == listings.end()) {
            product->SetNotAvaliable();
            continue;
        }
        product->Available = true;
        product->Price = listing->Price;
        product->Currency = listing->Currency;
        product->ProductPrice = listing->PriceText;
    }
}

std::string ShopProduct::PriceString() const {
    // The store's text at the time of asking, so that a change of language shows in it at once.
    const std::string written = Available ? Store::Get().PriceText(ProductId()) : "";
    // Without a text from the store this falls back to the one kept at the last connection, which
    // is "NaN" after SetNotAvaliable and empty before any connection.
    const std::string& price = written.empty() ? ProductPrice : written;
    return Type == ProductType::Subscription ? Localization::Format("Shop/PerWeek", price) : price;
}

bool ShopProduct::TryToPurchase() {
    // A repeated request joins the pending one: no second payment starts, and the single outcome
    // answers both.
    if (m_Paying) {
        return true;
    }
    if (!Available || Store::Get().IsBusy()) {
        // The failure is raised before the return, so listeners hear of it while the caller is
        // still inside this call.
        PurchaseFailed(Available ? "Another purchase is under way" : "The store does not sell it");
        return false;
    }
    Pay();
    return true;
}

Task<> ShopProduct::Pay() {
    m_Paying = true;
    const PurchaseResult result = co_await Store::Get().Purchase(ProductId(), ProductName());
    // Cleared before the outcome is raised, so that a listener who asks for the product again
    // starts a new purchase instead of joining the finished one.
    m_Paying = false;
    if (result == PurchaseResult::Completed) {
        OnPaid.Raise(*this);
        Purchased();
    } else {
        // Any result other than Completed or Cancelled is reported as an unreachable store.
        PurchaseFailed(result == PurchaseResult::Cancelled ? "Cancelled" : "The store cannot be reached");
    }
}

void ShopProduct::SetNotAvaliable() {
    Available = false;
    SetProductName("Not avaliable");
    ProductPrice = "NaN";
}

void ConsumableShopProduct::Describe(Class<ConsumableShopProduct>& type) {
    type.Field("GameRewards", &ConsumableShopProduct::m_GameRewards);
}
ENGINE_CLASS(ConsumableShopProduct, ShopProduct);

void ChestAndCurrencyShopProduct::Describe(Class<ChestAndCurrencyShopProduct>& type) {
    type.Required("Chest", &ChestAndCurrencyShopProduct::m_Chest);
}
ENGINE_CLASS(ChestAndCurrencyShopProduct, ConsumableShopProduct);

ENGINE_CLASS(NonConsumableShopProduct, ShopProduct);

void UnlockEntityShopProduct::Describe(Class<UnlockEntityShopProduct>& type) {
    type.Field("EntityId", &UnlockEntityShopProduct::m_EntityId);
}
ENGINE_CLASS(UnlockEntityShopProduct, NonConsumableShopProduct);

void ShopItem::Setup(Ref<ShopProduct> product, bool setIcon) {
    ProductId = product->ProductId();
    ProductName = product->ProductName();
    ProductDescription = product->ProductDescription();
    ProductPrice = product->PriceString();
    // Without setIcon, ProductIcon keeps whatever it held before.
    if (setIcon) {
        ProductIcon = product->ProductIcon();
    }
    // Moved last, because the lines above still read through the pointer.
    Product = std::move(product);
}

} // namespace Zelkra
