/*
 * Registers content that pairs spells with costs or resistances, and looks up a spell's cost in
 * its list.
 */
#include "battle/spells/SpellCosts.h"

#include "battle/spells/HeroSpell.h"

using namespace Engine;

namespace Dorevi {

void SpellCost::Describe(Class<SpellCost>& type) {
    type.Required("Spell", &SpellCost::Spell).Field("Cost", &SpellCost::Cost);
}

void SpellCosts::Describe(Class<SpellCosts>& type) {
    type.Field("Costs", &SpellCosts::m_Costs);
}
ENGINE_CLASS(SpellCosts, Asset);

float SpellCosts::Get(const Ref<HeroSpell>& spell) const {
    // The search gives null for a spell that is not listed, so the result cannot tell such a spell
    // from one listed at 0.
    const SpellCost* entry = FindIf(m_Costs, [&](const SpellCost& each) { return each.Spell == spell; });
    return entry ? entry->Cost : 0;
}

void SpellResistance::Describe(Class<SpellResistance>& type) {
    type.Required("Spell", &SpellResistance::Spell).Field("Resistance", &SpellResistance::Resistance);
}

} // namespace Dorevi
