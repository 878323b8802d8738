/*
 * Gives a new hero its own clone of the card and fills mana last, from the finished hero.
 */
#include "profile/heroes/CardsPlayerHero.h"

namespace Dorevi {

std::shared_ptr<CardsPlayerHero> CardsPlayerHero::Create(const Dorevi::Hero& card, int level) {
    auto hero = std::make_shared<CardsPlayerHero>();
    hero->SetHero(card.Clone());
    hero->SetLevel(level);
    hero->SetCurrentMana(hero->MaxMana());
    return hero;
}

} // namespace Dorevi
