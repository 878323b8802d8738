/*
 * Declares the stored form of the card offers and the manager that owns the live row. The records
 * hold ids and names, while the row holds cards and currencies, and the load and save hooks
 * convert between the two. Creating a row is treated as loading an empty record, so both share one
 * path.
 */
#pragma once

#include "economy/shop/IShopCardOffersService.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/timers/BasicManagedTimer.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class IBattleProgressService;
class IDoreviSpellCardService;
class IDoreviUnitCardService;
class IShopCardOfferCountinStrategy;
class IShopCardOfferPricingStrategy;
struct PlayerMovedArenaRankEvent;

struct CardOfferData {
    static void Describe(Engine::Class<CardOfferData>& type);

    // Read together with `CardType`, which selects the service that is asked for this id.
    int CardId = 0;
    int CardType = 0; ///< 0 for a unit, 1 for a spell.
    int Count = 0;
    int Price = 0;
    std::string Currency; ///< Its asset name.
    bool Purchased = false;
};

struct CardOffersData {
    static void Describe(Engine::Class<CardOffersData>& type);

    std::vector<CardOfferData> Offers;
    int SlotsUnlocked = 0; ///< Not read back.
};

/// It stores nothing, and its timer stands still, until the player has reached the first arena.
class ShopCardOffersManager final : public MigrationMonoPersistentObject<CardOffersData>,
                                    public virtual IShopCardOffersService,
                                    public virtual IInitializableContext,
                                    public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<ShopCardOffersManager>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    int SlotCount() const override { return m_SlotsCount; }
    int UnlockedSlotCount() const override { return m_SlotsUnlocked; }
    // This is the live list, which a refresh empties and refills. The offers are shared, so a
    // holder of one keeps it beyond that.
    const CardOfferList& GetOffers() const override { return m_Offers; }
    void OnOfferPurchased(ShopCardOffer& offer) override;
    // Valid only after `Initialize`, which makes the timer.
    Zelkra::IManagedTimer& GetTimer() const override { return *m_MyTimer; }
    // An empty record clears the row and opens `m_SlotsCount` slots, which are then all drawn.
    void CreateOffers() override { OnLoadSuccessful({}); }
    void UnlockSlot() override;

private:
    void OnLoadSuccessful(CardOffersData data) override;
    // A migrated record needs no treatment of its own once it has this form.
    void OnMigratedLoaded(CardOffersData data) override { OnLoadSuccessful(std::move(data)); }
    // A failed load ends in a new row instead of an empty one.
    void OnLoadUnSuccessful() override { CreateOffers(); }
    std::optional<CardOffersData> OnSave() override;

    void OnArenaRankMove(const PlayerMovedArenaRankEvent& move);
    void RefreshOffers();
    void FillSlots();
    /// None if every unlocked card is on offer already.
    std::shared_ptr<Zelkra::IConcreteCard> DrawCard() const;
    ShopCardOffer CreateOffer(std::shared_ptr<Zelkra::IConcreteCard> card) const;

    // Comes from content, as does the interval, and both are required there.
    int m_SlotsCount = 0;
    Engine::TimeSpan m_CardfferInterval;

    // Stays 0 until a row is loaded or created, which `OnArenaRankMove` uses to tell whether one
    // exists.
    int m_SlotsUnlocked = 0;
    CardOfferList m_Offers;
    std::shared_ptr<Zelkra::BasicManagedTimer> m_MyTimer;

    Engine::Ref<IDoreviGameContext> m_Context;
    Engine::Ref<IDoreviSpellCardService> m_SpellCards;
    Engine::Ref<IDoreviUnitCardService> m_UnitCards;
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IShopCardOfferCountinStrategy> m_Counting;
    Engine::Ref<IShopCardOfferPricingStrategy> m_Pricing;
};

} // namespace Dorevi
