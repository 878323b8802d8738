/*
 * Brings changes to unit cards, spell cards and heroes into one common form. The two kinds of card
 * supply their own id and state, while a hero's are put together here.
 */
#include "profile/cards/PlayerCardsChangedEvent.h"

#include "framework/core/text/StringHelper.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"

using namespace Zelkra;

namespace Dorevi {

PlayerCardsChangeArgs::PlayerCardsChangeArgs(const DoreviUnitCard& card, bool isNew)
    : CardName(card.Name()), CardId(card.Id()), CardType(CardType::Unit), Stats(card.CurrentState()), IsNew(isNew) {}

PlayerCardsChangeArgs::PlayerCardsChangeArgs(const DoreviSpellCard& card, bool isNew)
    : CardName(card.Name()), CardId(card.Id()), CardType(CardType::Spell), Stats(card.CurrentState()), IsNew(isNew) {}

// The id is a hash of the asset's name, so renaming the asset changes it. `Stats` reads `CardId`,
// which must therefore be declared before it.
PlayerCardsChangeArgs::PlayerCardsChangeArgs(const CardsPlayerHero& hero, bool isNew)
    : CardName(hero.Name()),
      CardId(StringHelper::GetDeterministicHashCode(hero.Hero()->AssetName())),
      CardType(CardType::Hero),
      Stats{CardId, 1, hero.Level()},
      IsNew(isNew) {}

} // namespace Dorevi
