#pragma once

#include "economy/shop/IShopCardOffersService.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class GameCardHeader;

/// One card offer, or a lock in its place.
class CardPurchaseSlot final : public Engine::Component {
public:
    static void Describe(Engine::Class<CardPurchaseSlot>& type);

    /// None before `SetCard`.
    const std::shared_ptr<ShopCardOffer>& Offer() const { return m_Offer; }
    void SetCard(std::shared_ptr<ShopCardOffer> offer);
    /// Follows a purchase.
    void Refresh();
    /// The level and the cost are written only from level 1 on.
    void SetLocked(bool locked, int unlockLevel, int unlockCost);
    void Click();

    Engine::Event<Engine::Ref<CardPurchaseSlot>> OnClick; ///< Only while it has an offer.

private:
    void SetTexts(const ShopCardOffer& offer);

    Engine::Ref<Engine::Button> m_PurchaseButton;
    Engine::Ref<GameCardHeader> m_CardHeader;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::Text> m_RarityText;
    Engine::Ref<Engine::Text> m_CountText;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::SceneObject> m_LockedPanel;
    Engine::Ref<Engine::SceneObject> m_PurchasedPanel;
    Engine::Ref<Engine::Text> m_LockedLevelText; ///< Optional.
    Engine::Ref<Engine::Text> m_UnlockCostText;  ///< Optional.
    /// Optional: the plate under the price, which a bought offer shows as `SoldPlate`, so that it no longer looks like
    /// a button to buy with.
    Engine::Ref<Engine::Image> m_PricePlate;
    Engine::Ref<Engine::Sprite> m_SoldPlate;

    std::shared_ptr<ShopCardOffer> m_Offer;
};

/// The row of card offers, and the countdown to the next ones.
class CardPurchaseSlotPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<CardPurchaseSlotPanel>& type);

    void Init(int slotCount);
    /// An unlocked slot for which there is no offer is hidden.
    void SetupOffers(const CardOfferList& offers, int unlockedSlots);
    void UpdateTimer(Engine::TimeSpan remaining);
    void Refresh();

    Engine::Event<Engine::Ref<CardPurchaseSlot>> OnClick;

private:
    void RefreshLocks();

    Engine::Ref<CardPurchaseSlot> m_Prefab;
    Engine::Ref<Engine::Text> m_RefreshTimer;

    std::vector<Engine::Ref<CardPurchaseSlot>> m_Slots;
    int m_SlotsUnlocked = 0;
};

} // namespace Dorevi
