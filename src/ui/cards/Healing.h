#pragma once

#include "profile/army/CardUnitStack.h"

namespace Dorevi {

class IPlayerArmy;
class IPlayerDorevi;

/// Those stacks of the current hero's army that lack any.
std::vector<ArmyStackCard> WoundedCards(const IPlayerDorevi& heroes);
/// Whether that army has a creature left to fight.
bool HasFighters(const IPlayerDorevi& heroes);
/// In gold, for all their losses. Fractions add up before they are dropped.
int HealingCost(IPlayerArmy& army, const std::vector<ArmyStackCard>& cards);

} // namespace Dorevi
