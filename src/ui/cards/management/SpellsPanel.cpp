/*
 * Shows the owned and the unowned spells in two lists and opens a popup for the one that is
 * tapped. Initialize must run first, since the other methods rely on the two services it fetches.
 * An owned spell travels as an index into the player's spell list: a click looks it up, and
 * ShowDetail turns it back into a spell. An upgrade comes back through OnSpellUpgraded.
 */
#include "ui/cards/management/SpellsPanel.h"

#include "battle/spells/HeroSpell.h"
#include "framework/core/extensions/ListExtensions.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/views/LockedCards.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void SpellsPanel::Describe(Class<SpellsPanel>& type) {
    type.Required("SpellCards", &SpellsPanel::m_SpellCards).Required("LockedSpells", &SpellsPanel::m_LockedSpells);
}
ENGINE_CLASS(SpellsPanel, CardTabPanel);

void SpellsPanel::Initialize(IDoreviGameContext& context) {
    CardTabPanel::Initialize(context);
    m_PlayerSpellBook = context.ServiceLocator().Require<IPlayerSpellBook>();
    m_SpellCardService = context.ServiceLocator().Require<IDoreviSpellCardService>();

    m_SpellCards->OnInfoClick.Subscribe(this, [this](std::shared_ptr<DoreviSpellCard> card) {
        // The index is looked up by id because the view's place on screen won't do: FillCards
        // sorts by rarity, while ShowDetail counts in the unsorted order of Spells().
        OpenDetail(ListExtensions::IndexOf(m_PlayerSpellBook->PlayerSpells().Spells(),
                                           [&](const auto& entry) { return entry->Spell->Id() == card->Id(); }));
    });
    m_LockedSpells->OnCardClick.Subscribe(this, [this](Ref<LockedCardPrefab>, std::shared_ptr<IGameCard> card) {
        // An unowned spell has no entry in the player's list and so no index to page by; its data
        // comes from the card service instead.
        const Ref<HeroSpell> spell = m_SpellCardService->GetHeroSpell(card->Id())->Spell;
        OpenPopup().WithParams(*spell->Card(), *spell);
    });
}

void SpellsPanel::FillCards() {
    auto cards = m_PlayerSpellBook->GetCardSpellBook();
    // Sorts a copy, so the book keeps its own order.
    SortBy(cards, [](const auto& card) { return card->Rarity()->Value; });
    m_SpellCards->Init(cards);
    m_LockedSpells->ShowByRank(m_SpellCardService->GetUnOwnedCards());
}

int SpellsPanel::DetailCount() const {
    return CountOf(m_PlayerSpellBook->PlayerSpells());
}

void SpellsPanel::ShowDetail(CardInfoPopup& popup, int index) {
    const std::shared_ptr<DynamicHeroSpell> entry = m_PlayerSpellBook->PlayerSpells().Spells().at(index);
    popup.WithParams(entry, m_SpellCardService->GetDoreviCard(entry->Spell->Id()));
    CardInfoPopup::OnUpgradeSpellClick.Subscribe(this, &SpellsPanel::OnSpellUpgraded);
}

void SpellsPanel::OnSpellUpgraded(Ref<CardInfoPopup> popup, std::shared_ptr<DoreviSpellCard> card) {
    RestorePaging(*popup);
    // Redraws one view in place; the order that FillCards made stays as it was.
    m_SpellCards->Refresh(card);
}

} // namespace Dorevi
