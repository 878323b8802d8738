#pragma once

#include "framework/cards/CardStats.h"
#include "framework/cards/GameCard.h"
#include "framework/events/IEventAggregator.h"

namespace Dorevi {

class CardsPlayerHero;
class DoreviSpellCard;
class DoreviUnitCard;

struct PlayerCardsChangeArgs {
    PlayerCardsChangeArgs() = default;
    PlayerCardsChangeArgs(const DoreviUnitCard& card, bool isNew);
    PlayerCardsChangeArgs(const DoreviSpellCard& card, bool isNew);
    /// A hero counts as one card, whose id is the hash of its asset's name.
    PlayerCardsChangeArgs(const CardsPlayerHero& hero, bool isNew);

    std::string CardName;
    int CardId = 0;
    Zelkra::CardType CardType = Zelkra::CardType::Unit;
    Zelkra::GameCardDynamicStats Stats; ///< After the change.
    bool IsNew = false;
};

/// The profile has taken in a change of a unit, spell or hero card.
struct PlayerCardsChangedEvent : Zelkra::IEvent {
    PlayerCardsChangeArgs CardChange;
    bool OnCurrentHeroSelected = false; ///< It is a unit in the current hero's army.
};

} // namespace Dorevi
