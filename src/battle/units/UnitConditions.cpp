/*
 * Tests one trait of a unit against values set in content. Each condition answers from the target
 * alone and changes nothing, so conditions can be asked in any order and combined freely. Those
 * that hold a list are met by a single matching entry, and an empty list accepts no unit.
 */
#include "battle/units/UnitConditions.h"

#include "battle/units/IUnit.h"
#include "battle/units/UnitTemplate.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(UnitCondition, Asset);

void SpecificUnitsCondition::Describe(Class<SpecificUnitsCondition>& type) {
    type.Field("SpecificUnits", &SpecificUnitsCondition::m_SpecificUnits);
}
ENGINE_CLASS(SpecificUnitsCondition, UnitCondition);

bool SpecificUnitsCondition::IsConditionMet(Ref<IUnit> target) const {
    // Goes by the template, not the unit's stack or state, so the answer stays the same however
    // many creatures are left.
    return IsAmong(*target->Template(), m_SpecificUnits);
}

void UnitFractionCondition::Describe(Class<UnitFractionCondition>& type) {
    type.Field("Fractions", &UnitFractionCondition::m_Fractions);
}
ENGINE_CLASS(UnitFractionCondition, UnitCondition);

bool UnitFractionCondition::IsConditionMet(Ref<IUnit> target) const {
    return Contains(m_Fractions, target->Fraction());
}

void UnitSizeCondition::Describe(Class<UnitSizeCondition>& type) {
    type.Field("UnitSize", &UnitSizeCondition::m_UnitSize);
}
ENGINE_CLASS(UnitSizeCondition, UnitCondition);

bool UnitSizeCondition::IsConditionMet(Ref<IUnit> target) const {
    // An exact match, not a minimum: a condition of 1 refuses a unit that takes two cells.
    return target->Template()->UnitSize() == m_UnitSize;
}

void UnitTypeCondition::Describe(Class<UnitTypeCondition>& type) {
    type.Field("UnitTypes", &UnitTypeCondition::m_UnitTypes);
}
ENGINE_CLASS(UnitTypeCondition, UnitCondition);

bool UnitTypeCondition::IsConditionMet(Ref<IUnit> target) const {
    return Contains(m_UnitTypes, target->UnitType());
}

} // namespace Dorevi
