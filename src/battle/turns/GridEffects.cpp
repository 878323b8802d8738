/*
 * Shows one of three configured effects under a unit and returns the length of the pause, leaving
 * the waiting to the caller.
 */
#include "battle/turns/GridEffects.h"

#include "battle/effects/UnitEffectPrefab.h"
#include "battle/units/IUnit.h"

using namespace Engine;

namespace Dorevi {

void GridEffects::Describe(Class<GridEffects>& type) {
    type.Required("UserSkipEffect", &GridEffects::m_UserSkipEffect)
        .Required("SkipEffect", &GridEffects::m_SkipEffect)
        .Required("WaitEffect", &GridEffects::m_WaitEffect);
}
ENGINE_CLASS(GridEffects, Asset);

// The time comes from what `ShowUnder` returns, not from the effect asset.
float GridEffects::Play(const Ref<UnitEffectPrefab>& effect, IUnit& unit) {
    return effect->ShowUnder(unit.MonoObject()->GetTransform())->WaitTime();
}

} // namespace Dorevi
