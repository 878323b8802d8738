/*
 * Scales the damage of the basic and ranged attacks when the target fits a condition. Each class
 * plugs into the base sequence by overriding GetDamageModifier, whose factor the damage formulas
 * apply to the stack's damage. SetupAttackFromAbility feeds the bonus and chance from the card,
 * after the base has taken its texts and icon.
 */
#include "battle/attacks/BonusAttacks.h"

#include "battle/units/UnitTemplate.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void UnitClassDamageBonus::Describe(Class<UnitClassDamageBonus>& type) {
    type.Field("Bonus", &UnitClassDamageBonus::m_Bonus).Required("Type", &UnitClassDamageBonus::m_Type);
}
ENGINE_CLASS(UnitClassDamageBonus, BasicAttack);

void UnitClassDamageBonus::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    BasicAttack::SetupAttackFromAbility(abilityValues);
    m_Bonus = TruncateToInt(abilityValues.Value);
}

float UnitClassDamageBonus::GetDamageModifier(Battle, Unit, Unit target, bool) const {
    // The bonus is a percentage on top of the whole: 25 gives 1.25. The cast comes before the
    // division, which would otherwise drop the fraction.
    return target->UnitType() == m_Type ? 1 + static_cast<float>(m_Bonus) / 100 : 1;
}

template <class Base>
void ConditionalBonus<Base>::Describe(Class<ConditionalBonus>& type) {
    type.Field("Bonus", &ConditionalBonus::m_Bonus)
        .Field("Chance", &ConditionalBonus::m_Chance)
        .Field("UnitTypes", &ConditionalBonus::m_UnitTypes)
        .Field("SpecificUnits", &ConditionalBonus::m_SpecificUnits)
        .Field("Fractions", &ConditionalBonus::m_Fractions)
        .Field("Rarities", &ConditionalBonus::m_Rarities);
}

template <class Base>
void ConditionalBonus<Base>::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    Base::SetupAttackFromAbility(abilityValues);
    m_Bonus = TruncateToInt(abilityValues.Value);
    m_Chance = abilityValues.Chance / 100;
}

template <class Base>
float ConditionalBonus<Base>::GetDamageModifier(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself,
                                                Ref<IUnit> target, bool preview) const {
    const float roll = Random::Fraction();
    // With a chance of 0.3, a roll of 0.25 brings the bonus into play and 0.4 does not. A preview
    // ignores the roll.
    const bool inPlay = preview ? m_Chance >= 1 : roll <= m_Chance;
    // Here the bonus is the factor itself, not a percentage: 2 doubles the damage, and 1 changes
    // nothing.
    const int factor = inPlay && Matches(*target) ? m_Bonus : 1;
    return Base::GetDamageModifier(battleGrid, myself, target, preview) * static_cast<float>(factor);
}

template <class Base>
bool ConditionalBonus<Base>::Matches(const IUnit& target) const {
    const auto kind = target.Template();
    // One matching filter is enough. Rarities are compared by value, the unit types by reference.
    return Contains(m_UnitTypes, target.UnitType()) || Contains(m_Fractions, target.Fraction()) ||
           std::ranges::any_of(m_Rarities, [&](const auto& rarity) { return rarity->Value == kind->Rarity(); }) ||
           IsAmong(*kind, m_SpecificUnits);
}

// The template's bodies are in this source file, so each base in use needs its instantiation here,
// or other files fail to link.
template class ConditionalBonus<BasicAttack>;
template class ConditionalBonus<RangedAttack>;

void UnitConditionDamageBonus::Describe(Class<UnitConditionDamageBonus>& type) {
    type.Include<ConditionalBonus>();
}
ENGINE_CLASS(UnitConditionDamageBonus, BasicAttack);

void UnitConditionBonusRangedAttack::Describe(Class<UnitConditionBonusRangedAttack>& type) {
    type.Include<ConditionalBonus>();
}
ENGINE_CLASS(UnitConditionBonusRangedAttack, RangedAttack);

} // namespace Dorevi
