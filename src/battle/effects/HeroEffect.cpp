/*
 * Describes the base types of hero effects, shows an effect on a unit, and passes the start of a
 * round on to the effects of the three lists.
 */
#include "battle/effects/HeroEffect.h"

#include "battle/effects/UnitEffectPrefab.h"
#include "battle/units/IUnit.h"

using namespace Engine;

namespace Dorevi {

void EffectBase::Describe(Class<EffectBase>& type) {
    type.Field("EffectPrefab", &EffectBase::m_EffectPrefab);
}
ENGINE_CLASS(EffectBase, Asset);
ENGINE_CLASS(HeroEffect, EffectBase);
ENGINE_CLASS(AttackEffect, EffectBase);

// The copy hangs under the unit's own transform, so it moves along with the unit and is switched
// off with it.
Ref<UnitEffectPrefab> EffectBase::CreateUnitEffect(Unit unit, Ref<UnitEffectPrefab> effect) {
    return effect->ShowUnder(unit->MonoObject()->GetTransform());
}

void BasicEffects::Describe(Class<BasicEffects>& type) {
    type.Field("OnBeforeUnitPlayEffects", &BasicEffects::m_OnBeforeUnitPlayEffects)
        .Field("OnAfterUnitPlayEffects", &BasicEffects::m_OnAfterUnitPlayEffects)
        .Field("OnUnitPlayAttackEffects", &BasicEffects::m_OnUnitPlayAttackEffects);
}
ENGINE_CLASS(BasicEffects, Asset);

// An effect that stands in several lists is told once for each of them, so its NewTurn must bear
// repeated calls in the same round.
void BasicEffects::OnNewTurn(Ref<ICombatStateMachine> grid, Ref<IPlayerHero> hero) const {
    const auto tell = [&](const auto& effects) {
        for (const auto& effect : effects) {
            effect->NewTurn(grid, hero);
        }
    };
    tell(m_OnBeforeUnitPlayEffects);
    tell(m_OnAfterUnitPlayEffects);
    tell(m_OnUnitPlayAttackEffects);
}

} // namespace Dorevi
