/*
 * Adds two layers to the melee and ranged attacks: one shows an icon over the attacker, and the
 * next casts a spell after a hit. The layers are templates over the attack they extend, and the
 * concrete classes at the end supply AttackAsync. There the hit is dealt first, then the chance is
 * rolled, and CastOn aims the spell, announces it, waits and casts, all before AttackComplete.
 */
#include "battle/attacks/TriggeringAttacks.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/effects/EffectTables.h"
#include "roster/cards/UnitAbility.h"

using namespace Engine;

namespace Dorevi {

template <class Base>
void AbilityTriggering<Base>::Describe(Class<AbilityTriggering>& type) {
    type.Required("AbilityEffectService", &AbilityTriggering::m_AbilityEffectService);
}

template <class Base>
float AbilityTriggering<Base>::TriggeredAbility(Ref<IUnit> myself) const {
    // The base is a template parameter, so Icon is found only when called through this.
    return m_AbilityEffectService->Announce(*myself, this->Icon());
}

// The member bodies live in this source file, so each base in use has to be instantiated here, or
// other files would fail to link.
template class AbilityTriggering<BasicAttack>;
template class AbilityTriggering<RangedAttack>;

void AbilityTrigerringBasicAttack::Describe(Class<AbilityTrigerringBasicAttack>& type) {
    // The registration below names BasicAttack as its parent, not the template in between, so the
    // template's own fields have to be included here.
    type.Include<AbilityTriggering>();
}
ENGINE_CLASS(AbilityTrigerringBasicAttack, BasicAttack);

void AbilityTrigerringRangedAttack::Describe(Class<AbilityTrigerringRangedAttack>& type) {
    type.Include<AbilityTriggering>();
}
ENGINE_CLASS(AbilityTrigerringRangedAttack, RangedAttack);

template <class Base>
void SpellTriggering<Base>::Describe(Class<SpellTriggering>& type) {
    DescribeSpell(type);
    type.Field("TargetSelf", &SpellTriggering::m_TargetSelf);
}

template <class Base>
void SpellTriggering<Base>::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    Base::SetupAttackFromAbility(abilityValues);
    m_Chance = TruncateToInt(abilityValues.Chance);
}

template <class Base>
Task<> SpellTriggering<Base>::CastOn(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself, Ref<IUnit> receiver) {
    // The receiver is set first because CastSpell is not told whom to hit.
    AimSpell(receiver);
    co_await myself->WaitInBattle(this->TriggeredAbility(myself));
    co_await CastSpell(battleGrid, myself, 1);
}

template class SpellTriggering<AbilityTrigerringBasicAttack>;
template class SpellTriggering<AbilityTrigerringRangedAttack>;

void SpellTrigerringBasicAttack::Describe(Class<SpellTrigerringBasicAttack>& type) {
    type.Include<SpellTriggering>();
}
ENGINE_CLASS(SpellTrigerringBasicAttack, AbilityTrigerringBasicAttack);

Task<> SpellTrigerringBasicAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    co_await BeforeAttack(battleGrid, myself, target, result);
    co_await Strike(myself, target, result);
    // With TargetSelf set, the life that counts is the attacker's own, so the spell can follow
    // even a killing blow. Retaliations stop at the first test, without a roll.
    if (!result.IsCounter && RollPercent(m_Chance) && IsTargetAlive(target, myself)) {
        co_await CastOn(battleGrid, myself, Receiver(myself, target));
    }
    AttackComplete(battleGrid, myself, result);
}

void SpellTriggeringRangedAttack::Describe(Class<SpellTriggeringRangedAttack>& type) {
    type.Include<SpellTriggering>();
}
ENGINE_CLASS(SpellTriggeringRangedAttack, AbilityTrigerringRangedAttack);

Task<> SpellTriggeringRangedAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    co_await BeforeAttack(battleGrid, myself, target, result);
    if (IsBlocked(battleGrid, myself)) { // As it is whenever it retaliates.
        co_await Strike(myself, target, result);
    } else {
        co_await Shoot(myself, target);
        co_await target->Defend(myself, result);
        // Here the target itself must survive, even when TargetSelf sends the spell to the
        // shooter. A blocked shooter never gets this far, and so casts nothing.
        if (RollPercent(m_Chance) && target->Alive()) {
            co_await CastOn(battleGrid, myself, Receiver(myself, target));
        }
    }
    AttackComplete(battleGrid, myself, result);
}

} // namespace Dorevi
