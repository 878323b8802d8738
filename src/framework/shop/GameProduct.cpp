/*
 * Holds what products share: their texts, their icon and the step that delivers them. Purchased
 * runs the buy action and raises the event for its outcome, so a subclass calls it once the
 * payment is settled.
 */
#include "framework/shop/GameProduct.h"

#include "engine/render/Sprite.h"
#include "framework/shop/BuyActions.h"

using namespace Engine;

namespace Zelkra {
namespace {

void ReplaceLiteral(TextReference& text, std::string literal) {
    // A text that comes from a resource key is kept, and the new one is dropped.
    if (text.Type() != TextReferenceType::ResourceKey) {
        text = TextReference::Literal(std::move(literal));
    }
}

} // namespace

void GameProduct::Describe(Class<GameProduct>& type) {
    type.Required("ProductId", &GameProduct::m_ProductId)
        .Field("ProductName", &GameProduct::m_ProductName)
        .Field("ProductDescription", &GameProduct::m_ProductDescription)
        .Field("ProductIcon", &GameProduct::m_ProductIcon)
        .Field("BuyAction", &GameProduct::m_BuyAction);
}
ENGINE_CLASS(GameProduct, Asset);

void GameProduct::SetProductName(std::string name) {
    ReplaceLiteral(m_ProductName, std::move(name));
}

void GameProduct::SetProductDescription(std::string description) {
    ReplaceLiteral(m_ProductDescription, std::move(description));
}

bool GameProduct::Purchased() {
    if (!m_BuyAction) {
        return true;
    }
    if (!m_BuyAction->ProcessPurchase(*this)) {
        // The action gives no reason, so listeners get an empty message. The false lets the caller
        // undo the payment, as InGameProduct does.
        PurchaseFailed("");
        return false;
    }
    OnProductBought.Raise({.Product = this});
    return true;
}

void GameProduct::PurchaseFailed(std::string reason) {
    OnProductBuyFailed.Raise({.Product = this, .Message = std::move(reason)});
}

void GameShopConfiguration::Describe(Class<GameShopConfiguration>& type) {
    type.Field("GameShopProducts", &GameShopConfiguration::GameShopProducts);
}
ENGINE_CLASS(GameShopConfiguration, Asset);

} // namespace Zelkra
