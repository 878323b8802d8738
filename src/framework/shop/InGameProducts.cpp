/*
 * Sells products for game currency or for watching a video. A currency product takes its price,
 * delivers through Purchased and pays back on failure. A video product delivers from a callback
 * once the video has ended.
 */
#include "framework/shop/InGameProducts.h"

#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/RewardChest.h"
#include "framework/shop/BuyActions.h"

using namespace Engine;

namespace Zelkra {

void InGameProduct::Describe(Class<InGameProduct>& type) {
    type.Required("BuyingCurrency", &InGameProduct::BuyingCurrency).Required("Price", &InGameProduct::Price);
}
ENGINE_CLASS(InGameProduct, GameProduct);

std::string InGameProduct::PriceString() const {
    return Localization::FormatText("{0:#,##0} {1}", Price, BuyingCurrency->GetCaption());
}

bool InGameProduct::TryToPurchase() {
    if (!BuyingCurrency->HasEnought(Price, "Buy_" + ProductName())) {
        return false;
    }
    // Taken before the delivery, so listeners to OnProductBought see the new balance. With 500 and
    // a price of 200 they see 300.
    BuyingCurrency->SetValue(BuyingCurrency->Value() - Price);
    if (Purchased()) {
        return true;
    }
    // Added back, not reset to the old balance, so other changes made meanwhile are kept.
    // OnProductBuyFailed has been raised by now, so its listeners still saw the reduced balance.
    BuyingCurrency->Add(Price);
    return false;
}

void InGameChestProduct::Describe(Class<InGameChestProduct>& type) {
    type.Required("Chest", &InGameChestProduct::m_Chest);
}
ENGINE_CLASS(InGameChestProduct, InGameProduct);

void InGameExchangeProduct::Describe(Class<InGameExchangeProduct>& type) {
    type.Field("GameRewards", &InGameExchangeProduct::m_GameRewards);
}
ENGINE_CLASS(InGameExchangeProduct, InGameProduct);

void InGameUnlockProduct::Describe(Class<InGameUnlockProduct>& type) {
    type.Field("EntityId", &InGameUnlockProduct::m_EntityId);
}
ENGINE_CLASS(InGameUnlockProduct, InGameProduct);

void InGameVideoProduct::Describe(Class<InGameVideoProduct>& type) {
    type.Required("VideoRunner", &InGameVideoProduct::m_VideoRunner)
        .Field("GameRewards", &InGameVideoProduct::m_GameRewards);
}
ENGINE_CLASS(InGameVideoProduct, GameProduct);

bool InGameVideoProduct::TryToPurchase() {
    return m_VideoRunner->RunVideo(Guarded(this, [this](bool watched) {
        // A video that was not watched to its end delivers nothing.
        if (watched && m_BuyAction) {
            m_BuyAction->ProcessPurchase(*this);
        }
    }));
}

} // namespace Zelkra
