/*
 * Describes abilities and their kinds to the engine, and joins an ability with one unit's numbers
 * to make its texts. The texts are built on each call, so they follow the current `Chance` and
 * `Value`. `Ability` has to be set before the texts or the comparison are used, as they go through
 * it unchecked.
 */
#include "roster/cards/UnitAbility.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void UnitCardAbilityType::Describe(Class<UnitCardAbilityType>& type) {
    type.Field("Name", &UnitCardAbilityType::m_Name).Field("Icon", &UnitCardAbilityType::Icon);
}
ENGINE_CLASS(UnitCardAbilityType, Asset);

void UnitCardAbility::Describe(Class<UnitCardAbility>& type) {
    type.Required("Id", &UnitCardAbility::m_Id)
        .Field("Icon", &UnitCardAbility::Icon)
        .Field("Name", &UnitCardAbility::NameText)
        .Field("Description", &UnitCardAbility::DescriptionText)
        .Field("Type", &UnitCardAbility::Type);
}
ENGINE_CLASS(UnitCardAbility, Asset);

void UnitAbilityStats::Describe(Class<UnitAbilityStats>& type) {
    type.Field("Ability", &UnitAbilityStats::Ability)
        .Field("Chance", &UnitAbilityStats::Chance)
        .Field("Value", &UnitAbilityStats::Value);
}

std::string UnitAbilityStats::Name() const {
    return Format(Ability->Name(), Chance, Value);
}

std::string UnitAbilityStats::Description() const {
    return Format(Ability->Description(), Chance, Value);
}

// Goes by id, so two assets with one id count as the same ability. Chances of 10 and 10.0005 are
// equal, 10 and 10.01 are not.
bool UnitAbilityStats::operator==(const UnitAbilityStats& other) const {
    constexpr float Tolerance = 0.001f;
    return Ability->Id() == other.Ability->Id() && std::abs(Chance - other.Chance) < Tolerance &&
           std::abs(Value - other.Value) < Tolerance;
}

} // namespace Dorevi
