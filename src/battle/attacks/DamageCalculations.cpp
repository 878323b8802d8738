/*
 * Turns the stats of two stacks, or a spell's value, into damage and the number of creatures that
 * it kills. For units, the stack's damage range is scaled by attack against defence, then rolled
 * and adjusted for buffs, then multiplied by the attack's modifier and by luck. Both units and
 * spells end in CalcResult, which spreads the damage over the stack. A unit attack draws random
 * numbers, so calculating it again can give another result.
 */
#include "battle/attacks/DamageCalculations.h"

#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/buffs/Buffs.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitStats.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// The least and the most that the whole stack deals, before buffs and modifiers.
Vector2 StackDamage(IUnit& attacker, IUnit& defender) {
    const float coefficient = UnitsCalculations::CalcDamageCoefficient(attacker.UnitStats(), defender.UnitStats());
    return coefficient * (attacker.UnitStats().Damage * static_cast<float>(attacker.UnitStackCount()));
}

} // namespace

ENGINE_CLASS(DamageCalcualtions, Asset);
ENGINE_CLASS(UnitsCalculations, DamageCalcualtions);
ENGINE_CLASS(SpellsCalculation, DamageCalcualtions);

AttackResult DamageCalcualtions::CalcResult(IUnit& defender, float damage) const {
    const float whole = defender.UnitStats().Health;
    const int count = defender.UnitStackCount();
    const auto top = static_cast<float>(defender.CurrentHealth());
    // A hit that was scaled down to 0.4 still deals 1.
    const float dealt = std::max(damage, 1.0f);
    const float pool = whole * static_cast<float>(count - 1) + top;
    const float rest = pool - dealt;
    // With 10 health each, 5 creatures and 4 health on the top one, the pool is 10 * 4 + 4 = 44. A
    // hit of 60 kills all 5 and is reported as 44, not 60.
    if (rest <= 0) {
        return {.Damage = top, .FullDamage = pool, .StackDead = count};
    }

    // A hit of 17.5 on that stack leaves 26.5: two whole creatures and, after truncation, 6 health
    // for a third. So 3 live, 2 are dead, and Damage is the 4 that the new top creature has lost.
    int alive = TruncateToInt(rest / whole);
    float left = std::trunc(rest) - whole * static_cast<float>(alive);
    if (left > 0) {
        ++alive;
    } else {
        // An even split leaves a full creature on top. A hit of 14 leaves 30, so 3 live and left
        // becomes 10; at 0, the top creature would seem to have lost all its health.
        left += whole;
    }
    // An overhealed top creature holds the health of more than one.
    const int dead = std::max(count - alive, 0);
    return {.Damage = dead == 0 ? dealt : whole - left, .FullDamage = dealt, .StackDead = dead};
}

float UnitsCalculations::CalcDamageCoefficient(const UnitStats& attacker, const UnitStats& defender) {
    // Attack 30 against defence 10 gives 1.1, and the reverse gives 0.95. The limits are reached
    // at a lead of 600 and a deficit of 280; equal values fall through to the second formula and
    // give 1.
    if (attacker.Attack > defender.Defense) {
        return Clamp(1 + 0.005f * (attacker.Attack - defender.Defense), 1.0f, 4.0f);
    }
    return Clamp(1 - 0.0025f * (defender.Defense - attacker.Attack), 0.3f, 1.0f);
}

template <class Buff>
float UnitsCalculations::BuffPercentageCoeficient(IUnit& unit) {
    const auto buff = BuffBase::GetBuff<Buff>(unit.Buffs());
    return buff ? static_cast<float>(buff->BuffValue()) / 100 : 0;
}

DamageResult UnitsCalculations::GetDamage(float minimalDamage, float maximalDamage, IUnit& attacker,
                                          IUnit& defender) const {
    // The values follow the order of the fields, in which the maximum stands before the minimum.
    DamageResult damage{Random::Range(minimalDamage, maximalDamage), maximalDamage, minimalDamage};
    if (BuffBase::ContainsBuff<MinimumDamageDebuff>(attacker.Buffs())) {
        // This debuff is tested first, so it wins if the attacker has both.
        damage.RolledDamage = minimalDamage;
    } else if (BuffBase::ContainsBuff<MaximumDamageBuff>(attacker.Buffs())) {
        damage.RolledDamage = damage.MinimalDamage = maximalDamage;
    }
    const float share = 1 - BuffPercentageCoeficient<DamageReductionBuff>(defender);
    return {damage.RolledDamage * share, damage.MaximalDamage * share, damage.MinimalDamage * share};
}

AttackResult UnitsCalculations::CalculateAttack(IUnit& attacker, IUnit& defender, const IDoreviPlayer& playerHero,
                                                float modifier, bool noCritical) const {
    const Vector2 range = StackDamage(attacker, defender);
    float damage = GetDamage(range.x, range.y, attacker, defender).RolledDamage * modifier;

    const Ref<IPlayerHero> hero = playerHero.PlayerHero();
    const float chance = hero->CriticatlChance();
    // The size of the chance sets the odds and its sign tells a hit from a miss: at -0.1, a roll
    // of 0.08 makes a critical miss.
    const bool critical = Random::Fraction() <= std::abs(chance) && !noCritical;
    if (critical) {
        damage *= hero->Hero()->Stats.Luck > 0 ? 2.0f : 0.5f;
    }

    // Luck has to be in the damage by now, because the deaths are counted from it.
    AttackResult result = CalcResult(defender, damage);
    result.IsCriticalHit = critical && chance > 0;
    result.IsCriticalMiss = critical && chance < 0;
    return result;
}

AttackPrewiev UnitsCalculations::CalculateAttackPreview(IUnit& attacker, IUnit& defender, float modifier) const {
    // The modifier goes in before the buffs here and after them in CalculateAttack. The bounds
    // agree, since GetDamage only picks among its inputs and scales them.
    const Vector2 range = StackDamage(attacker, defender) * modifier;
    const DamageResult damage = GetDamage(range.x, range.y, attacker, defender);
    return {.Minimum = CalcResult(defender, damage.MinimalDamage),
            .Maximum = CalcResult(defender, damage.MaximalDamage)};
}

float SpellsCalculation::SpellDamage(const SpellCardStats& spell, float modifier) const {
    return spell.Value * modifier;
}

AttackResult SpellsCalculation::CalculateDamage(const SpellCardStats& spell, const SpellTarget& target,
                                                float modifier) const {
    return CalcResult(*target.Target, SpellDamage(spell, modifier));
}

AttackPrewiev SpellsCalculation::CalcualtePrewiev(const SpellCardStats& spell, const SpellTarget& target,
                                                  float modifier) const {
    // Spells have no roll, so one result serves as both bounds.
    const AttackResult result = CalculateDamage(spell, target, modifier);
    return {.Minimum = result, .Maximum = result, .Resistance = target.Resistance};
}

bool RollPercent(int chance) {
    return Random::Fraction() <= static_cast<float>(chance) / 100;
}

} // namespace Dorevi
