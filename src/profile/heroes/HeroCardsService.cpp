/*
 * Lists the heroes a player still lacks. Initialize has to run first, because GetUnOwnedCards
 * takes both the full set of heroes and the finished entries from the unlocking service it stores.
 * The missing heroes are sorted as cards, then turned into entries in that order.
 */
#include "profile/heroes/HeroCardsService.h"

#include "profile/cards/services/CardUnlocking.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/Fraction.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(HeroCardsService, Asset);

void HeroCardsService::Initialize(IDoreviGameContext& context) {
    m_CardUnlocking = context.ServiceLocator().Require<ICardUnlockingService>();
}

std::vector<UnOwnedDoreviCard> HeroCardsService::GetUnOwnedCards(const IPlayerDorevi& playerDorevi) const {
    auto missing = Filtered(m_CardUnlocking->GetAllDoreviCards(), [&](const Ref<Hero>& hero) {
        // Ids are compared because a player's hero can hold a clone of the card, which a pointer
        // would not match.
        return std::ranges::none_of(playerDorevi.PlayerDorevi(),
                                    [&](const auto& owned) { return owned->Id() == hero->Id(); });
    });
    SortBy(missing, [](const Ref<Hero>& hero) { return std::pair(hero->Fraction->Id(), hero->Rarity()->Value); });

    std::vector<UnOwnedDoreviCard> entries;
    for (const Ref<Hero>& hero : missing) {
        entries.push_back(m_CardUnlocking->ConstructUnOwned(*hero));
    }
    return entries;
}

} // namespace Dorevi
