/*
 * Keeps a row of card offers, from drawing and pricing them to granting the cards and storing the
 * row. `Initialize` must run before `OnStart`, which either loads the stored row or waits for the
 * first arena. Loaded, migrated and newly created rows all pass through `OnLoadSuccessful`, which
 * rebuilds what was stored and lets `FillSlots` top up the rest through `DrawCard` and
 * `CreateOffer`. When the timer runs out, `RefreshOffers` replaces the row by the same route.
 */
#include "economy/shop/ShopCardOffersManager.h"

#include "economy/shop/CardOfferStrategies.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/ProfileEvents.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// The chance that one draw tries a unit, so about 7 draws in 10 do. A rejected draw is repeated,
// so the share shifts towards spells once few units are left to offer.
constexpr float UnitShare = 0.7f;

bool IsSpell(const IConcreteCard& card) {
    return dynamic_cast<const DoreviSpellCard*>(&card) != nullptr;
}

} // namespace

void CardOfferData::Describe(Class<CardOfferData>& type) {
    type.Field("CardId", &CardOfferData::CardId)
        .Field("CardType", &CardOfferData::CardType)
        .Field("Count", &CardOfferData::Count)
        .Field("Price", &CardOfferData::Price)
        .Field("Currency", &CardOfferData::Currency)
        .Field("Purchased", &CardOfferData::Purchased);
}

void CardOffersData::Describe(Class<CardOffersData>& type) {
    type.Field("Offers", &CardOffersData::Offers).Field("SlotsUnlocked", &CardOffersData::SlotsUnlocked);
}

void ShopCardOffersManager::Describe(Class<ShopCardOffersManager>& type) {
    type.Required("SlotsCount", &ShopCardOffersManager::m_SlotsCount)
        .Required("CardfferInterval", &ShopCardOffersManager::m_CardfferInterval);
}
ENGINE_CLASS(ShopCardOffersManager, PersistentKeyComponent);

void ShopCardOffersManager::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_Context = context;
    m_SpellCards = services.Require<IDoreviSpellCardService>();
    m_UnitCards = services.Require<IDoreviUnitCardService>();
    m_BattleProgress = services.Require<IBattleProgressService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    // The strategies are components of this same object, and a missing one stops the set-up here
    // instead of at the first offer.
    m_Counting = Guard::ThrowIfNull(GetComponent<IShopCardOfferCountinStrategy>());
    m_Pricing = Guard::ThrowIfNull(GetComponent<IShopCardOfferPricingStrategy>());
    m_Counting->Initialize(context);

    m_MyTimer = std::make_shared<BasicManagedTimer>(Key(), services.Require<ITimersManager>());
    m_MyTimer->OnTimerExpired.Subscribe(this, &ShopCardOffersManager::RefreshOffers);
}

void ShopCardOffersManager::OnStart() {
    // Without an arena there is no row to load, so persistence and timer are left alone and
    // `OnArenaRankMove` takes over the start.
    if (m_BattleProgress->Progress().ArenaProgres.MaxArenaReached == 0) {
        m_EventAggregator->Register<PlayerMovedArenaRankEvent>(this, &ShopCardOffersManager::OnArenaRankMove);
        return;
    }
    InitializePersistence(*m_Context);
    Load();
    m_MyTimer->Start(m_CardfferInterval);
}

void ShopCardOffersManager::OnArenaRankMove(const PlayerMovedArenaRankEvent& move) {
    // The test for no unlocked slots keeps a row that exists already from being drawn again.
    // `CreateOffers` raises the count to `m_SlotsCount`, so with at least one slot a second such
    // event does nothing.
    if (move.IsNewArena && move.MovedTo == 1 && m_SlotsUnlocked == 0) {
        CreateOffers();
        InitializePersistence(*m_Context);
        m_MyTimer->Start(m_CardfferInterval);
    }
}

void ShopCardOffersManager::OnOfferPurchased(ShopCardOffer& offer) {
    // The mark is set before `Save` so that the stored row shows the offer as sold. Listeners are
    // called last, when the cards have been granted.
    offer.Purchased = true;
    if (IsSpell(*offer.Card)) {
        m_SpellCards->AddDoreviCard(*offer.Card, offer.Count);
    } else {
        m_UnitCards->AddDoreviCard(*offer.Card, offer.Count);
    }
    Save();
    OnOffersBought.Raise(offer);
}

void ShopCardOffersManager::UnlockSlot() {
    ++m_SlotsUnlocked;
    // Offers already in the row stay as they are, and only the new slot is drawn.
    FillSlots();
    Save();
}

void ShopCardOffersManager::RefreshOffers() {
    // The old row goes first, because `DrawCard` rejects whatever is still on offer. Cards of the
    // last row may therefore come back.
    m_Offers.clear();
    FillSlots();
    m_MyTimer->StartNew(m_CardfferInterval);
    OnOffersRefreshed.Raise(m_SlotsUnlocked);
}

void ShopCardOffersManager::FillSlots() {
    // Adds offers one by one, since each draw must see the earlier ones to avoid a duplicate. With
    // 4 slots and 3 different unlocked cards it stops at 3 offers.
    while (CountOf(m_Offers) < m_SlotsUnlocked) {
        std::shared_ptr<IConcreteCard> card = DrawCard();
        if (!card) {
            return;
        }
        m_Offers.push_back(std::make_shared<ShopCardOffer>(CreateOffer(std::move(card))));
    }
}

std::shared_ptr<IConcreteCard> ShopCardOffersManager::DrawCard() const {
    const auto isOffered = [this](const auto& card) {
        return std::ranges::any_of(m_Offers, [&](const auto& offer) { return offer->Card->Id() == card->Id(); });
    };
    const auto units = m_UnitCards->GetUnlockedCards();
    const auto spells = m_SpellCards->GetUnlockedCards();
    // This test makes the loop below sure to have something to find. Without it, a row that holds
    // every unlocked card would keep the loop running forever.
    if (std::ranges::all_of(units, isOffered) && std::ranges::all_of(spells, isOffered)) {
        return nullptr;
    }
    // Draws until a card turns up that is not on offer. If only spells are left, a fraction of 0.4
    // picks a unit, which is rejected, and the next round tries again; a fraction of 0.7 or more
    // reaches the spells.
    for (;;) {
        if (Random::Fraction() >= UnitShare) {
            if (const auto spell = ListExtensions::SelectRandom(spells); spell && !isOffered(spell)) {
                return m_SpellCards->GetDoreviCard(spell);
            }
        } else if (const auto unit = ListExtensions::SelectRandom(units); unit && !isOffered(unit)) {
            return m_UnitCards->GetDoreviCard(unit);
        }
    }
}

ShopCardOffer ShopCardOffersManager::CreateOffer(std::shared_ptr<IConcreteCard> card) const {
    // With 50 cards needed and 20 held, 30 are missing. The figure drops below zero if the player
    // holds more than the next level needs; the counting strategy turns it into the size of the
    // offer.
    const int cardsToUpgrade = card->UpgradeDetails().CardsNeededForNextLevel - card->CurrentState().Count;
    const int count = m_Counting->GetCount(cardsToUpgrade, *card);
    return {.Card = card, .Count = count, .Cost = m_Pricing->GetPrice(count, *card)};
}

void ShopCardOffersManager::OnLoadSuccessful(CardOffersData data) {
    // Every slot counts as unlocked after a load, whatever number was stored.
    m_SlotsUnlocked = m_SlotsCount;
    m_Offers.clear();
    for (const CardOfferData& stored : data.Offers) {
        ShopCardOffer offer{.Count = stored.Count,
                            .Cost = {m_Pricing->GetCurrency(stored.Currency), stored.Price},
                            .Purchased = stored.Purchased};
        // The id alone does not tell which service knows the card, so the type decides. Any value
        // but 0 is looked up as a spell.
        if (stored.CardType != 0) {
            offer.Card = m_SpellCards->GetDoreviCard(stored.CardId);
        } else {
            offer.Card = m_UnitCards->GetDoreviCard(stored.CardId);
        }
        m_Offers.push_back(std::make_shared<ShopCardOffer>(std::move(offer)));
    }
    // A stored row may be shorter than the slots, and an empty record has no offers at all; both
    // are topped up here.
    FillSlots();
}

// Flattens each offer to plain values that `OnLoadSuccessful` can turn back: the card to its id
// and type, the currency to its asset name. Sold offers are kept too, so they still fill their
// slots after a restart.
std::optional<CardOffersData> ShopCardOffersManager::OnSave() {
    CardOffersData data{.SlotsUnlocked = m_SlotsUnlocked};
    for (const auto& offer : m_Offers) {
        data.Offers.push_back({.CardId = offer->Card->Id(),
                               .CardType = IsSpell(*offer->Card) ? 1 : 0,
                               .Count = offer->Count,
                               .Price = offer->Cost.Value,
                               .Currency = offer->Cost.Currency->AssetName(),
                               .Purchased = offer->Purchased});
    }
    return data;
}

} // namespace Dorevi
