/*
 * Sells the immediate opening of a chest. WithParams must come first: it stores the slot and the
 * price and shows the offer. UnlockClick then either takes the price and raises OnChestUnlocked,
 * or opens the shop.
 */
#include "ui/popups/ChestUnlockPopup.h"

#include "framework/currencies/GameCurrency.h"
#include "ui/rewards/DoreviChestSlot.h"
#include "ui/shop/OfferDetail.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void ChestUnlockPopup::Describe(Class<ChestUnlockPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "ChestUnlockPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("OfferDetail", &ChestUnlockPopup::m_OfferDetail)
        .Method("UnlockClick", &ChestUnlockPopup::UnlockClick);
}
ENGINE_CLASS(ChestUnlockPopup, BasePopupScreen);

void ChestUnlockPopup::Initialize(IDoreviGameContext& context) {
    m_OfferDetail->Initialize(context);
}

Ref<ChestUnlockPopup> ChestUnlockPopup::WithParams(Ref<DoreviChestSlot> chest, CurrencyChange price) {
    m_Chest = std::move(chest);
    m_Cost = std::move(price);
    m_OfferDetail->SetChestOffer(m_Chest->Chest->Chest, m_Cost, "");
    return this;
}

void ChestUnlockPopup::UnlockClick() {
    // Taking the slot out of the member means that a second click finds null and pays nothing.
    const Ref<DoreviChestSlot> slot = std::exchange(m_Chest, nullptr);
    Back();
    // A wait that has run out while the player was thinking costs nothing.
    if (!slot || slot->Unlocked()) {
        return;
    }
    GameCurrency& currency = *m_Cost.Currency;
    if (currency.HasEnought(m_Cost.Value, "ChestUnlock")) {
        // The price is taken before the event is raised, so listeners already see the lower
        // balance: 50 held at a price of 20 leaves 30.
        currency.SetValue(currency.Value() - m_Cost.Value);
        OnChestUnlocked.Raise(slot);
    } else {
        // Scrolls to the currency that fell short.
        m_ScreenManager->ShowScreen<ShopScreen>()->ScrollTo(m_Cost.Currency);
    }
}

} // namespace Dorevi
