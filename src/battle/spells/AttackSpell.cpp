/*
 * Takes an attack spell from aiming to damage. `SetTarget` stores the target and, unless silent,
 * has the unit show a preview worked out from the card's row for the level. `CastForHero` plays
 * the effect at the caster, checks the target again and hands over to `CastAsync`, which waits for
 * the projectile before it calls `Defend`. A unit's own cast enters at `CastAsync`, so its target
 * must have been set before.
 */
#include "battle/spells/AttackSpell.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/effects/TargettedEffects.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"

using namespace Engine;

namespace Dorevi {

void AttackSpell::Describe(Class<AttackSpell>& type) {
    type.Field("DamageModifier", &AttackSpell::m_DamageModifier)
        .Required("Projectile", &AttackSpell::m_Projectile)
        .Required("DamageCalcualtaions", &AttackSpell::m_DamageCalcualtaions);
}
ENGINE_CLASS(AttackSpell, HeroSpell);

std::string AttackSpell::GetDescription(int level) const {
    return Localization::FormatText(Card()->Description(), Card()->GetCardAttributes(level).Value);
}

UnitList AttackSpell::GetTargets(Battle grid, int playerNumber) const {
    return UnitsOf(grid, playerNumber, false);
}

AttackPrewiev AttackSpell::CalcualtePrewiev(const SpellTarget& target, int level) const {
    AttackPrewiev preview = m_DamageCalcualtaions->CalcualtePrewiev(Card()->GetCardAttributes(level), target, 1);
    preview.AttackIcon = Icon();
    return preview;
}

void AttackSpell::SetTarget(SpellTarget target, int, bool silent, int spellCardLevel) {
    // Must come before the new target is stored, since it tells the unit in the field that it is
    // no longer targeted.
    ClearTarget();
    m_TargettedUnit = target;
    if (!silent) {
        target.Target->OnUnitWasTargetted(this, CalcualtePrewiev(target, spellCardLevel));
    }
}

Task<bool> AttackSpell::CastForHero(Battle grid, Player player, Origin from, int level) {
    if (!m_TargettedUnit.Target) {
        co_return false;
    }
    // Ends the unit's preview, but `m_TargettedUnit` stays set because the steps below still read
    // it.
    m_TargettedUnit.Target->OnUnitUntargetted();
    co_await CastEffect(grid, from);
    // The unit may have left the field during the effect. Returning false keeps the caller from
    // charging mana.
    if (!HasLiveTarget()) {
        ReportLostTarget(from);
        co_return false;
    }
    co_await CastAsync(grid, from, MagicOf(player), level);
    m_TargettedUnit = {};
    co_return true;
}

// The magic stat plays no part here: damage comes from the card's row and the target.
Task<> AttackSpell::CastAsync(Battle, Origin from, int, int spellCardLevel) {
    // The spell is shared, so a copy keeps this cast on its own unit even if the field changes
    // while the projectile flies.
    const SpellTarget target = m_TargettedUnit;
    co_await Shoot(from, target.Target);
    const SpellCardStats& row = Card()->GetCardAttributes(spellCardLevel);
    co_await target.Target->Defend(nullptr, m_DamageCalcualtaions->CalculateDamage(row, target, 1));
}

Task<> AttackSpell::Shoot(Origin from, Ref<IUnit> to) const {
    const auto projectile = m_Projectile->ShowUnder(from->Parent()).As<TargettedEffectPrefab>();
    projectile->GetTransform()->SetPosition(from->Position());
    // The vector's height is a quarter of the unit's, so 0.5 for a unit of height 2.
    projectile->Shoot(to->MonoObject()->GetTransform(), {0, to->Template()->UnitHeight() * 0.25f, 0}, {});
    return to->WaitInBattle(projectile->WaitTime());
}

} // namespace Dorevi
