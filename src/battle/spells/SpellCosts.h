#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class HeroSpell;

struct SpellCost {
    static void Describe(Engine::Class<SpellCost>& type);

    Engine::Ref<HeroSpell> Spell;
    float Cost = 0;
};

/// A designer's price list of spells. Battles take the mana costs from the cards instead.
class SpellCosts final : public Engine::Asset {
public:
    static void Describe(Engine::Class<SpellCosts>& type);

    /// That of the spell's first entry; 0 without one.
    float Get(const Engine::Ref<HeroSpell>& spell) const;

private:
    std::vector<SpellCost> m_Costs;
};

struct SpellResistance {
    static void Describe(Engine::Class<SpellResistance>& type);

    Engine::Ref<HeroSpell> Spell;
    int Resistance = 100; ///< In percent.
};

} // namespace Dorevi
