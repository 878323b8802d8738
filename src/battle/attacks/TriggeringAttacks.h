#pragma once

#include "battle/attacks/RangedAttacks.h"
#include "battle/spells/TriggeredSpell.h"

namespace Dorevi {

class AbilityEffectPrefabService;

/// An attack that can show its icon over the attacker.
template <class Base>
class AbilityTriggering : public Base {
public:
    static void Describe(Engine::Class<AbilityTriggering>& type);

    /// Shows the icon, and returns the seconds for which to pause.
    float TriggeredAbility(Engine::Ref<IUnit> myself) const;

private:
    Engine::Ref<AbilityEffectPrefabService> m_AbilityEffectService;
};

class AbilityTrigerringBasicAttack : public AbilityTriggering<BasicAttack> {
public:
    static void Describe(Engine::Class<AbilityTrigerringBasicAttack>& type);
};

class AbilityTrigerringRangedAttack : public AbilityTriggering<RangedAttack> {
public:
    static void Describe(Engine::Class<AbilityTrigerringRangedAttack>& type);
};

/// An attack that may cast a spell after its hit, but never after a retaliation.
template <class Base>
class SpellTriggering : public Base, public TriggeredSpell {
public:
    static void Describe(Engine::Class<SpellTriggering>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;

protected:
    /// Who gets the spell.
    Engine::Ref<IUnit> Receiver(Engine::Ref<IUnit> myself, Engine::Ref<IUnit> target) const {
        return m_TargetSelf ? myself : target;
    }
    Engine::Task<> CastOn(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                          Engine::Ref<IUnit> receiver);

private:
    bool m_TargetSelf = false;
};

class SpellTrigerringBasicAttack final : public SpellTriggering<AbilityTrigerringBasicAttack> {
public:
    static void Describe(Engine::Class<SpellTrigerringBasicAttack>& type);

    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;

private:
    bool IsTargetAlive(Unit target, Unit myself) const { return Receiver(myself, target)->Alive(); }
};

/// Casts only after a shot that its target survived. Unlike other shooters, it keeps its movement points.
class SpellTriggeringRangedAttack final : public SpellTriggering<AbilityTrigerringRangedAttack> {
public:
    static void Describe(Engine::Class<SpellTriggeringRangedAttack>& type);

    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;
};

} // namespace Dorevi
