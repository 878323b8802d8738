/*
 * Finds the card's defence ability, looks up the defence mapped to it, and hands out a copy filled
 * with the card's values.
 */
#include "battle/defences/UnitDefenseTypeFactory.h"

#include "battle/defences/Defences.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;

namespace Dorevi {

void AbilityToDefenseMap::Describe(Class<AbilityToDefenseMap>& type) {
    type.Required("Ability", &AbilityToDefenseMap::Ability).Required("Defense", &AbilityToDefenseMap::Defense);
}

void UnitDefenseTypeFactory::Describe(Class<UnitDefenseTypeFactory>& type) {
    type.Required("Defense", &UnitDefenseTypeFactory::m_Defense)
        .Field("AbilitiesMapping", &UnitDefenseTypeFactory::m_AbilitiesMapping);
}
ENGINE_CLASS(UnitDefenseTypeFactory, Asset);

std::shared_ptr<UnitDefenseType> UnitDefenseTypeFactory::GetDefense(const UnitStats& currentStats) const {
    const UnitAbilityStats* row = currentStats.CheckAbilities() ? currentStats.GetAbility(m_Defense) : nullptr;
    if (!row) {
        return nullptr;
    }
    // Ids are compared, so two ability objects with the same id count as one.
    const auto* mapping = FindIf(
        m_AbilitiesMapping, [&](const AbilityToDefenseMap& each) { return each.Ability->Id() == row->Ability->Id(); });
    if (!mapping) {
        throw Error(Format("{0} maps no defence to the ability {1}; add one to its AbilitiesMapping.", AssetName(),
                           row->Ability->AssetName()));
    }
    // Setup writes into the defence, so it needs a copy: with resistances of 20 and 50, two units
    // sharing the mapped asset would otherwise both end at the later one.
    const std::shared_ptr<BasicDefense> defense = Clone(*mapping->Defense);
    defense->SetupAttackFromAbility(*row);
    return defense;
}

} // namespace Dorevi
