#pragma once

#include "battle/units/IUnit.h"
#include "framework/core/text/TextReference.h"

namespace Dorevi {

class UnitsCalculations;

/// How a unit attacks. Many units may share one, since a battle plays one action at a time.
class UnitAttackType : public Engine::Asset {
public:
    using Battle = Engine::Ref<ICombatStateMachine>;
    using Unit = Engine::Ref<IUnit>;

    static void Describe(Engine::Class<UnitAttackType>& type);

    const Engine::Ref<Engine::Sprite>& Icon() const { return m_Icon; }
    virtual std::string Description() const { return m_Description.Value(); }
    virtual std::string Name() const { return m_Name.Value(); }
    void SetBattleCalculations(Engine::Ref<UnitsCalculations> rules) { m_BattleCalculations = std::move(rules); }

    /// Whether the unit must be walked up to its target first.
    virtual bool AttackNeedsPositioning() const = 0;
    /// Whether it is worth listing among the unit's abilities.
    virtual bool IsAbility() const = 0;

    virtual bool CanAttack(Battle battleGrid, Unit myself) const = 0;
    /// In this turn, after walking to one of `reachablePaths` if need be.
    virtual bool IsUnitReachableForAttack(Battle battleGrid, Unit myself, Unit other, Engine::Ref<Cell> sourceCell,
                                          const CellList& reachablePaths) const = 0;
    /// The free cells next to `other` that are among `reachablePaths`.
    virtual CellList GetAttackPositions(Battle battleGrid, Unit myself, Unit other,
                                        const CellList& reachablePaths) const = 0;
    virtual bool IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const = 0;
    virtual bool CanAttackTargetFrom(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const = 0;

    virtual AttackPrewiev GetAttackPreview(Battle battleGrid, Unit myself, Unit target) const = 0;
    /// The factor on the whole hit.
    virtual float GetDamageModifier(Battle battleGrid, Unit myself, Unit target, bool preview) const = 0;
    /// Rolls a hit, without dealing it.
    virtual AttackResult GetAttackResult(Battle battleGrid, Unit myself, Unit target, bool noCritical) const = 0;

    /// Spends an action point. An impossible attack does nothing, and its result is `Failed`.
    virtual Engine::Task<AttackResult> Attack(Battle battleGrid, Unit myself, Unit target) = 0;
    /// Has the target show what an attack would do to it.
    virtual void Target(Battle battleGrid, Unit myself, Unit target) const = 0;
    /// Spends a defence point, if the target is in range.
    virtual Engine::Task<> CounterAttack(Battle battleGrid, Unit myself, Unit target) = 0;
    /// Plays out a hit that has been rolled.
    virtual Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) = 0;

    virtual void UnitMoved(Battle battleGrid, Unit myself, const CellList& path) const = 0;
    /// The attack clip has reached the moment when the blow lands.
    virtual void OnUnitHitTarget(Unit myself) = 0;

protected:
    Engine::Ref<UnitsCalculations> m_BattleCalculations;
    Engine::Ref<Engine::Sprite> m_Icon;
    Zelkra::TextReference m_Description;
    Zelkra::TextReference m_Name;
};

} // namespace Dorevi
