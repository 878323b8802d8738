#pragma once

#include "framework/core/Services.h"
#include "framework/currencies/CurrencyChange.h"

namespace Zelkra {
class IConcreteCard;
class IManagedTimer;
} // namespace Zelkra

namespace Dorevi {

struct ShopCardOffer {
    std::shared_ptr<Zelkra::IConcreteCard> Card; ///< A unit or a spell.
    int Count = 0;
    Zelkra::CurrencyChange Cost;
    bool Purchased = false;
};

using CardOfferList = std::vector<std::shared_ptr<ShopCardOffer>>;

/// A row of different cards for sale, drawn anew whenever its timer runs out. It is empty until the first arena.
class IShopCardOffersService : public virtual Zelkra::IService {
public:
    virtual int SlotCount() const = 0;
    virtual int UnlockedSlotCount() const = 0;
    /// One for each unlocked slot, or fewer if the player has not unlocked that many cards.
    virtual const CardOfferList& GetOffers() const = 0;
    /// Grants the cards; the caller has taken the price.
    virtual void OnOfferPurchased(ShopCardOffer& offer) = 0;
    virtual Zelkra::IManagedTimer& GetTimer() const = 0;

    /// Draws all slots anew.
    virtual void CreateOffers() = 0;
    virtual void UnlockSlot() = 0;

    Engine::Event<int> OnOffersRefreshed; ///< With the number of unlocked slots.
    Engine::Event<const ShopCardOffer&> OnOffersBought;
};

} // namespace Dorevi
