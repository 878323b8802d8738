#pragma once

#include "battle/units/IUnit.h"
#include "framework/core/text/TextReference.h"

namespace Dorevi {

/// What a unit does when it is hit, and when its own play begins and ends.
class UnitDefenseType : public Engine::Asset {
public:
    using Battle = Engine::Ref<ICombatStateMachine>;
    using Unit = Engine::Ref<IUnit>;

    static void Describe(Engine::Class<UnitDefenseType>& type);

    const Engine::Ref<Engine::Sprite>& Icon() const { return m_Icon; }
    std::string Name() const { return m_Name.Value(); }
    virtual std::string GetDescription() const { return m_Description.Value(); }
    /// Whether it is worth listing among the unit's abilities.
    virtual bool IsAbility() const = 0;

    virtual Engine::Task<> OnUnitStartToPlay(Battle battleGrid, Unit myself) = 0;
    /// Also when the unit is destroyed.
    virtual Engine::Task<> OnUnitFinished(Battle battleGrid, Unit myself) = 0;
    /// Deals the hit at once, then plays it out. `attacker` is empty for a spell.
    virtual Engine::Task<> Defend(Battle battleGrid, AttackResult attackResult, Unit myself, Unit attacker) = 0;
    virtual bool IsAlive(Unit myself) const = 0;
    /// In percent.
    virtual float SpellResistance(Engine::Ref<HeroSpell> spell) const = 0;
    /// Shows the hit.
    virtual Engine::Task<> DefenseAsync(Battle battleGrid, Unit myself, Unit attacker, AttackResult result) = 0;

protected:
    Engine::Ref<Engine::Sprite> m_Icon;
    Zelkra::TextReference m_Description;
    Zelkra::TextReference m_Name;
};

} // namespace Dorevi
