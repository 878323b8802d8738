#pragma once

#include "battle/units/AttackResult.h"

namespace Dorevi {

class IDoreviPlayer;
class IUnit;
struct SpellCardStats;
struct SpellTarget;
struct UnitStats;

/// The roll of one hit and its bounds, after the damage buffs.
struct DamageResult {
    float RolledDamage = 0;
    float MaximalDamage = 0;
    float MinimalDamage = 0;
};

/// The combat formulas. They change no unit, and are exact in single precision.
class DamageCalcualtions : public Engine::Asset {
public:
    /// What that much damage, but at least 1, would do to the stack.
    virtual AttackResult CalcResult(IUnit& defender, float damage) const;
};

class UnitsCalculations final : public DamageCalcualtions {
public:
    /// Each point of attack above the defence adds 0.5%, up to ×4; each point below takes 0.25%, down to ×0.3.
    static float CalcDamageCoefficient(const UnitStats& attacker, const UnitStats& defender);

    /// Rolls a hit. The luck of `playerHero`, the attacker's side, may double or halve it.
    AttackResult CalculateAttack(IUnit& attacker, IUnit& defender, const IDoreviPlayer& playerHero, float modifier,
                                 bool noCritical) const;
    /// Leaves luck out.
    AttackPrewiev CalculateAttackPreview(IUnit& attacker, IUnit& defender, float modifier) const;
    DamageResult GetDamage(float minimalDamage, float maximalDamage, IUnit& attacker, IUnit& defender) const;

private:
    /// The value of the unit's first buff of that class, as a share of the whole; 0 without one.
    template <class Buff>
    static float BuffPercentageCoeficient(IUnit& unit);
};

/// A spell deals its card's value, whatever the caster's magic and the target's defence.
class SpellsCalculation final : public DamageCalcualtions {
public:
    float SpellDamage(const SpellCardStats& spell, float modifier) const;
    AttackResult CalculateDamage(const SpellCardStats& spell, const SpellTarget& target, float modifier) const;
    AttackPrewiev CalcualtePrewiev(const SpellCardStats& spell, const SpellTarget& target, float modifier) const;
};

/// Draws a number, and tells whether something that happens that many times in a hundred happens now.
bool RollPercent(int chance);

} // namespace Dorevi
