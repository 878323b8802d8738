/*
 * Rebuilds the army from the starting stacks when settings change, replacing whatever army the
 * hero had.
 */
#include "profile/heroes/PlayerHero.h"

namespace Dorevi {

void PlayerHero::Describe(Engine::Class<PlayerHero>& type) {
    type.Field("Units", &PlayerHero::m_StartingUnits);
}
ENGINE_CLASS(PlayerHero, BasePlayerHero);

void PlayerHero::WhenSettingsChanged() {
    m_Units = UnitArmy(m_StartingUnits).Clone();
}

} // namespace Dorevi
