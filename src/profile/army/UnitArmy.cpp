/*
 * Weighs an army of plain templates by a table of costs.
 */
#include "profile/army/UnitArmy.h"

using namespace Engine;

namespace Dorevi {

void UnitCost::Describe(Class<UnitCost>& type) {
    type.Required("Unit", &UnitCost::Unit).Field("Cost", &UnitCost::Cost);
}

void UnitCosts::Describe(Class<UnitCosts>& type) {
    type.Field("Costs", &UnitCosts::Costs);
}
ENGINE_CLASS(UnitCosts, Asset);

// Compares addresses, so a copy of a listed template, even with the same id, is not found.
float UnitCosts::Get(const IUnitTemplate& unit) const {
    if (const UnitCost* entry = FindIf(Costs, [&](const UnitCost& each) { return each.Unit == &unit; })) {
        return entry->Cost;
    }
    throw ArgumentError(Format("{0} lists no cost for {1}.", AssetName(), unit.Name()));
}

// Stacks of 10 at cost 1.5 and 4 at cost 5 give 15 + 20 = 35; an empty army gives 0. One unlisted
// template makes the whole sum throw, even if its count is 0.
float UnitArmy::GetArmyPower(const UnitCosts& costs) const {
    float power = 0;
    for (const Stack& stack : Army()) {
        power += costs.Get(*stack->UnitTemplate()) * static_cast<float>(stack->Count());
    }
    return power;
}

} // namespace Dorevi
