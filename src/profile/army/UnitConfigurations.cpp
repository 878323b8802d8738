/*
 * Looks up the time and the gold for healing a creature in two separate tables, both searched by
 * rarity through `RowFor`.
 */
#include "profile/army/UnitConfigurations.h"

#include "battle/units/IUnitTemplate.h"

using namespace Engine;

namespace Dorevi {

namespace {

// The result refers into `rows`, so it must not outlive a change to that table. Each table needs
// its own row: a rarity that is listed only in `HealingTimes` still throws when its cost is asked
// for.
template <class Row>
const Row& RowFor(const std::vector<Row>& rows, const IUnitTemplate& unit) {
    if (const Row* row = FindIf(rows, [&](const Row& each) { return each.Ratiry->Value == unit.Rarity(); })) {
        return *row;
    }
    throw ArgumentError(Format("The healing tables have no row for rarity {0}.", unit.Rarity()));
}

} // namespace

void HealingTime::Describe(Class<HealingTime>& type) {
    type.Required("Ratiry", &HealingTime::Ratiry).Required("Time", &HealingTime::Time);
}

void HealingCost::Describe(Class<HealingCost>& type) {
    type.Required("Ratiry", &HealingCost::Ratiry).Required("HealCost", &HealingCost::HealCost);
}

void UnitConfigurations::Describe(Class<UnitConfigurations>& type) {
    type.Field("HealingTimes", &UnitConfigurations::HealingTimes)
        .Field("HealingCosts", &UnitConfigurations::HealingCosts);
}
ENGINE_CLASS(UnitConfigurations, Asset);

// Fractions are dropped, not rounded: 90.9 seconds give 90, and less than one second gives 0.
int UnitConfigurations::GetHealTime(const IUnitTemplate& unit) const {
    return TruncateToInt(RowFor(HealingTimes, unit).Time.TotalSeconds());
}

float UnitConfigurations::GetHealCost(const IUnitTemplate& unit) const {
    return RowFor(HealingCosts, unit).HealCost;
}

} // namespace Dorevi
