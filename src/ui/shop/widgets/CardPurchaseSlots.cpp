/*
 * Builds the row of card slots and keeps offers, locks and prices on it up to date. The panel
 * creates its slots in `Init`, then `SetupOffers` sets how many are unlocked and hands each of
 * those an offer or hides it. Slot clicks are relayed to the panel's own event, so the owner
 * subscribes once. Slots share the offer objects with their supplier, which is why `Refresh` can
 * show a purchase without being given the offer again.
 */
#include "ui/shop/widgets/CardPurchaseSlots.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/currencies/GameCurrency.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardPurchaseSlot::Describe(Class<CardPurchaseSlot>& type) {
    type.Required("PurchaseButton", &CardPurchaseSlot::m_PurchaseButton)
        .Required("CardHeader", &CardPurchaseSlot::m_CardHeader)
        .Required("PriceText", &CardPurchaseSlot::m_PriceText)
        .Required("RarityText", &CardPurchaseSlot::m_RarityText)
        .Required("CountText", &CardPurchaseSlot::m_CountText)
        .Required("CurrencyIcon", &CardPurchaseSlot::m_CurrencyIcon)
        .Required("LockedPanel", &CardPurchaseSlot::m_LockedPanel)
        .Required("PurchasedPanel", &CardPurchaseSlot::m_PurchasedPanel)
        .Field("LockedLevelText", &CardPurchaseSlot::m_LockedLevelText)
        .Field("UnlockCostText", &CardPurchaseSlot::m_UnlockCostText)
        .Field("PricePlate", &CardPurchaseSlot::m_PricePlate)
        .Field("SoldPlate", &CardPurchaseSlot::m_SoldPlate)
        .Method("Click", &CardPurchaseSlot::Click);
}
ENGINE_CLASS(CardPurchaseSlot, Component);

// Writes what stays fixed for an offer: card, rarity and currency icon. What a purchase changes is
// left to `SetTexts`, so `Refresh` can repeat that part alone.
void CardPurchaseSlot::SetCard(std::shared_ptr<ShopCardOffer> offer) {
    m_Offer = std::move(offer);
    const IConcreteCard& card = *m_Offer->Card;
    m_CardHeader->Show(card, &card.CurrentState());
    m_RarityText->SetText(card.Rarity()->Name());
    m_RarityText->SetColor(card.Rarity()->Color);
    m_CurrencyIcon->SetSprite(m_Offer->Cost.Currency->Icon());
    SetTexts(*m_Offer);
}

void CardPurchaseSlot::Refresh() {
    if (m_Offer) {
        SetTexts(*m_Offer);
    }
}

// Derives both states in full from `Purchased`, so a slot that showed a sold offer becomes buyable
// again when it gets a new one.
void CardPurchaseSlot::SetTexts(const ShopCardOffer& offer) {
    const bool purchased = offer.Purchased;
    m_PriceText->SetText(purchased ? Localization::Get("Button/Purchased") : Localization::Number(offer.Cost.Value));
    m_CurrencyIcon->SetObjectActive(!purchased);
    m_CountText->SetText(Localization::FormatText("{0}x", offer.Count));
    m_PurchaseButton->SetInteractable(!purchased);
    m_PurchasedPanel->SetActive(purchased);
    if (m_PricePlate) {
        // A null override brings back the plate's own sprite.
        m_PricePlate->SetOverrideSprite(purchased ? m_SoldPlate : nullptr);
    }
}

void CardPurchaseSlot::SetLocked(bool locked, int unlockLevel, int unlockCost) {
    m_LockedPanel->SetActive(locked);
    m_CardHeader->SetObjectActive(!locked);
    // Keeps levels of 0 and below off the lock; the texts then stay as they were.
    if (unlockLevel >= 1) {
        ShowText(m_LockedLevelText, unlockLevel);
        ShowText(m_UnlockCostText, unlockCost);
    }
}

void CardPurchaseSlot::Click() {
    if (m_Offer) {
        OnClick.Raise(this);
    }
}

void CardPurchaseSlotPanel::Describe(Class<CardPurchaseSlotPanel>& type) {
    type.Required("Prefab", &CardPurchaseSlotPanel::m_Prefab)
        .Required("RefreshTimer", &CardPurchaseSlotPanel::m_RefreshTimer);
}
ENGINE_CLASS(CardPurchaseSlotPanel, Component);

// Appends to the row, so it should run once. No slot is unlocked yet, and the row starts out
// locked until `SetupOffers`.
void CardPurchaseSlotPanel::Init(int slotCount) {
    for (int index = 0; index < slotCount; ++index) {
        Relay(m_Slots.emplace_back(Instantiate(m_Prefab, GetTransform()))->OnClick, this, OnClick);
    }
    RefreshLocks();
}

// With 6 slots, 4 unlocked and 3 offers, slots 0 to 2 are filled, slot 3 is hidden, and 4 and 5
// show their locks. The bound also covers an unlocked count above the number of slots, and offers
// beyond the unlocked slots are not shown.
void CardPurchaseSlotPanel::SetupOffers(const CardOfferList& offers, int unlockedSlots) {
    m_SlotsUnlocked = unlockedSlots;
    RefreshLocks();
    for (int index = 0; index < std::min(unlockedSlots, CountOf(m_Slots)); ++index) {
        const bool filled = index < CountOf(offers);
        m_Slots[index]->SetObjectActive(filled);
        if (filled) {
            m_Slots[index]->SetCard(offers[index]);
        }
    }
}

// The price of a lock grows with its index. Index 3 is one step, level 5 and cost 500; index 4 is
// two, level 10 and cost 1000. A locked slot at index 2 or lower gets zero or negative steps, and
// `SetLocked` then writes no level or cost, just as for unlocked slots, which pass 0.
void CardPurchaseSlotPanel::RefreshLocks() {
    constexpr int LevelsPerStep = 5;
    constexpr int CostPerStep = 500;
    for (int index = 0; index < CountOf(m_Slots); ++index) {
        const bool locked = index >= m_SlotsUnlocked;
        const int steps = locked ? index - 2 : 0;
        m_Slots[index]->SetLocked(locked, LevelsPerStep * steps, CostPerStep * steps);
    }
}

void CardPurchaseSlotPanel::UpdateTimer(TimeSpan remaining) {
    m_RefreshTimer->SetText(DateTimeHelper::FormatTimeIntervalCountdown(remaining));
}

// Slots still without an offer skip this, so it may run before `SetupOffers`. Locks and the
// countdown are not touched.
void CardPurchaseSlotPanel::Refresh() {
    for (const Ref<CardPurchaseSlot>& slot : m_Slots) {
        slot->Refresh();
    }
}

} // namespace Dorevi
