/*
 * Finds a creature's starting slot by its template id.
 */
#include "profile/army/PlayerSetup.h"

#include "battle/turns/IDoreviPlayer.h"
#include "profile/heroes/CardsPlayerHero.h"

namespace Dorevi {

int CardDoreviPlayerSetup::GetUnitPosition(const IUnitTemplate& unit) const {
    // A hero of another kind, or one without a slot for this creature, gives `NoPosition`.
    const auto hero = Engine::Ref<IPlayerHero>(Player()->PlayerHero()).As<CardsPlayerHero>();
    const int* slot = hero ? hero->StackPositions.Find(unit.Id()) : nullptr;
    return slot ? *slot : NoPosition;
}

} // namespace Dorevi
