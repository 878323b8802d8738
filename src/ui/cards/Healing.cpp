/*
 * Picks the current hero's stacks with losses, tells whether any stack still has a creature, and
 * prices the healing of a given list of stacks.
 */
#include "ui/cards/Healing.h"

#include "profile/player/IPlayerDetails.h"

using namespace Engine;

namespace Dorevi {

std::vector<ArmyStackCard> WoundedCards(const IPlayerDorevi& heroes) {
    return Filtered(heroes.GetHeroCardArmy(), [](const ArmyStackCard& card) { return card.Stack->Losses() > 0; });
}

bool HasFighters(const IPlayerDorevi& heroes) {
    return std::ranges::any_of(heroes.GetHeroCardArmy(),
                               [](const ArmyStackCard& card) { return card.Stack->Count() > 0; });
}

int HealingCost(IPlayerArmy& army, const std::vector<ArmyStackCard>& cards) {
    float cost = 0;
    for (const ArmyStackCard& card : cards) {
        cost += army.GetUnitHealingCost(*card.Stack) * card.Stack->Losses();
    }
    // Cut only once, after the sum: two stacks at 1.5 each give 3, not 2.
    return TruncateToInt(cost);
}

} // namespace Dorevi
