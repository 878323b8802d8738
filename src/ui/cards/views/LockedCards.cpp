/*
 * Shows the cards that the player does not own yet, sorted by the rank that unlocks them.
 * LockedCardsPanel sorts the items, has its base place one view for each, and fills a view through
 * the virtual SetCard, so that spell and hero views can add to or replace the plain face. Taps
 * travel from the view's OnClick to the panel's OnCardClick.
 */
#include "ui/cards/views/LockedCards.h"

#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/SpellCard.h"
#include "ui/cards/views/GameCardHeader.h"
#include "ui/cards/views/HeroHeaders.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void LockedCardPrefab::Describe(Class<LockedCardPrefab>& type) {
    type.Required("CardHeader", &LockedCardPrefab::m_CardHeader)
        .Required("LockedOverlay", &LockedCardPrefab::m_LockedOverlay)
        .Required("UnlockRank", &LockedCardPrefab::m_UnlockRank)
        .Method("Click", &LockedCardPrefab::Click);
}
ENGINE_CLASS(LockedCardPrefab, Component);

void LockedCardPrefab::SetCard(std::shared_ptr<IGameCard> card) {
    m_Card = std::move(card);
    m_CardHeader->Show(*m_Card);
}

void LockedCardPrefab::SetLocked(bool locked, int unlockRank) {
    m_LockedOverlay->SetActive(locked);
    // The rank is written only for a locked card; otherwise the text keeps its last value.
    if (locked) {
        ShowText(m_UnlockRank, unlockRank);
    }
}

void LockedSpellCardPrefab::Describe(Class<LockedSpellCardPrefab>& type) {
    type.Required("ManaConst", &LockedSpellCardPrefab::m_ManaConst);
}
ENGINE_CLASS(LockedSpellCardPrefab, LockedCardPrefab);

void LockedSpellCardPrefab::SetCard(std::shared_ptr<IGameCard> card) {
    LockedCardPrefab::SetCard(card);
    // The mana cost is that of level 1. The cast is to a reference, so a card that is no SpellCard
    // throws std::bad_cast.
    ShowText(m_ManaConst, dynamic_cast<SpellCard&>(*card).GetCardAttributes(1).ManaCost);
}

void LockedHeroCardPrefab::Describe(Class<LockedHeroCardPrefab>& type) {
    type.Required("Header", &LockedHeroCardPrefab::m_Header);
}
ENGINE_CLASS(LockedHeroCardPrefab, LockedCardPrefab);

// The base version is not called, so m_Card stays empty and the face is drawn by the hero header
// alone. A card of another type throws at the first cast, before m_Hero changes.
void LockedHeroCardPrefab::SetCard(std::shared_ptr<IGameCard> card) {
    m_Header->SetHero(dynamic_cast<CardsPlayerHero&>(*card), 0);
    m_Hero = std::dynamic_pointer_cast<CardsPlayerHero>(card);
}

void LockedCardsPanel::Describe(Class<LockedCardsPanel>& type) {
    type.Include<OrderedCardsPanel>();
}
ENGINE_CLASS(LockedCardsPanel, Component);

void LockedCardsPanel::ShowByRank(std::vector<UnOwnedDoreviCard> cards) {
    // Init places the views in the order of the items, so sorting comes first: ranks 3, 1, 2 are
    // shown as 1, 2, 3. The vector is a copy, and the caller's order is untouched.
    SortBy(cards, &UnOwnedDoreviCard::UnlockRank);
    Init(cards);
    SetObjectActive(!cards.empty());
}

void LockedCardsPanel::SetupPrefab(const UnOwnedDoreviCard& item, LockedCardPrefab& view) {
    UpdatePrefab(item, view);
    // Relay adds a subscription with each call, so it belongs here and not in UpdatePrefab, where
    // refilling a view would make one tap arrive several times.
    Relay(view.OnClick, this, OnCardClick);
}

void LockedCardsPanel::UpdatePrefab(const UnOwnedDoreviCard& item, LockedCardPrefab& view) {
    view.SetCard(item.Card);
    view.SetLocked(!item.Unlocked, item.UnlockRank);
}

} // namespace Dorevi
