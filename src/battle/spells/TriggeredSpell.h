#pragma once

#include "battle/spells/HeroSpell.h"

namespace Dorevi {

/// The part of an attack or defence that has its unit cast a spell, by chance and for free.
class TriggeredSpell {
protected:
    /// For the `Describe` of the behaviour that inherits this.
    template <class Behaviour>
    static void DescribeSpell(Engine::Class<Behaviour>& type) {
        type.Required("Spell", &TriggeredSpell::m_Spell)
            .Field("Chance", &TriggeredSpell::m_Chance)
            .Field("PowerOveride", &TriggeredSpell::m_PowerOveride)
            .Field("Power", &TriggeredSpell::m_Power);
    }

    /// Heeds no immunity.
    void AimSpell(Engine::Ref<IUnit> receiver) const { m_Spell->SetTarget(std::move(receiver), m_Power, true, 1); }
    Engine::Task<> CastSpell(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> caster, int level) const {
        const int magicStat = m_PowerOveride ? m_Power : caster->UnitStackCount();
        return m_Spell->CastAsync(std::move(battleGrid), caster->MonoObject()->GetTransform(), magicStat, level);
    }

    Engine::Ref<HeroSpell> m_Spell;
    int m_Chance = 0;            ///< In percent.
    bool m_PowerOveride = false; ///< Whether it casts with `m_Power` instead of the size of its stack.
    int m_Power = 0;
};

} // namespace Dorevi
