/*
 * Describes a unit's numbers and its type to the engine, and looks through a unit's abilities.
 * `GetAbility` reads every entry it passes without a check, so it relies on a list that
 * `CheckAbilities` accepts.
 */
#include "roster/cards/UnitStats.h"

#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void UnitStats::Describe(Class<UnitStats>& type) {
    type.Include<GameCardLevelAtributes>()
        .Field("Health", &UnitStats::Health)
        .Field("Movement", &UnitStats::Movement)
        .Field("Attack", &UnitStats::Attack)
        .Field("Defense", &UnitStats::Defense)
        .Field("Damage", &UnitStats::Damage)
        .Field("AttackRange", &UnitStats::AttackRange)
        .Field("ActionPoints", &UnitStats::ActionPoints)
        .Field("DefensePoints", &UnitStats::DefensePoints)
        .Field("PowerModificator", &UnitStats::PowerModificator)
        .Field("Abilities", &UnitStats::Abilities);
}

// The pointer leads into `Abilities`, so it is good only until that list changes or this object
// goes.
const UnitAbilityStats* UnitStats::GetAbility(const Ref<UnitCardAbilityType>& type) const {
    return FindIf(Abilities, [&](const UnitAbilityStats& row) { return row.Ability->Type == type; });
}

// An empty list passes. On failure the whole list is logged, which helps to tell whose it is.
bool UnitStats::CheckAbilities() const {
    if (std::ranges::all_of(Abilities, [](const UnitAbilityStats& row) { return static_cast<bool>(row.Ability); })) {
        return true;
    }
    Console::Error(Format("Trying to set non existent ability {0}", Json::Write(Abilities)));
    return false;
}

void UnitType::Describe(Class<UnitType>& type) {
    type.Field("Ranged", &UnitType::Ranged).Field("Flying", &UnitType::Flying);
}
ENGINE_CLASS(UnitType, Zelkra::GameCardType);

} // namespace Dorevi
