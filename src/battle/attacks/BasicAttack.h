#pragma once

#include "battle/attacks/UnitAttackType.h"

namespace Dorevi {

class AttackEffectPrefabService;
class UnitEffectPrefab;
struct UnitAbilityStats;

/// The melee attack, and the sequence on which all other attacks build.
class BasicAttack : public UnitAttackType {
public:
    static void Describe(Engine::Class<BasicAttack>& type);

    /// Takes the name, icon and numbers of the card's ability for which this copy stands.
    virtual void SetupAttackFromAbility(const UnitAbilityStats& abilityValues);
    void SetNoRetaliation(bool noRetaliation) { m_NoRetaliation = noRetaliation; }

    bool AttackNeedsPositioning() const override { return true; }
    bool IsAbility() const override { return m_NoRetaliation; }
    bool CanAttack(Battle battleGrid, Unit myself) const override;
    bool IsUnitReachableForAttack(Battle battleGrid, Unit myself, Unit other, Engine::Ref<Cell> sourceCell,
                                  const CellList& reachablePaths) const override;
    CellList GetAttackPositions(Battle battleGrid, Unit myself, Unit other,
                                const CellList& reachablePaths) const override;
    bool IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const override;
    bool CanAttackTargetFrom(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const override;

    AttackPrewiev GetAttackPreview(Battle battleGrid, Unit myself, Unit target) const override;
    float GetDamageModifier(Battle, Unit, Unit, bool) const override { return 1; }
    AttackResult GetAttackResult(Battle battleGrid, Unit myself, Unit target, bool noCritical) const override;

    Engine::Task<AttackResult> Attack(Battle battleGrid, Unit myself, Unit target) override;
    void Target(Battle battleGrid, Unit myself, Unit target) const override;
    Engine::Task<> CounterAttack(Battle battleGrid, Unit myself, Unit target) override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;
    void UnitMoved(Battle, Unit, const CellList&) const override {}
    void OnUnitHitTarget(Unit myself) override;

protected:
    /// The neighbours of each of the unit's cells in turn, each once.
    static CellList CellsAround(Battle battleGrid, Unit unit);
    /// In cells, from front to front.
    static int FrontDistance(Unit myself, Unit target);

    /// Whether the unit can answer a hit by `target`.
    virtual bool CanCounter(Battle battleGrid, Unit myself, Unit target) const;
    /// Plays the hero's attack effects.
    static Engine::Task<> BeforeAttack(Battle battleGrid, Unit myself, Unit target, AttackResult result);
    /// Lunges and deals the hit. A retaliation is over when this ends.
    Engine::Task<> Strike(Unit myself, Unit target, AttackResult result);
    /// Ends when the blow lands; the unit then springs back on its own.
    Engine::Task<> AnimateAttack(Unit myself, Unit other);
    /// Finishes the unit if that was its last attack of the round.
    void AttackComplete(Battle battleGrid, Unit myself, AttackResult result) const;
    /// Shows the mark of the attacker's weapon.
    Engine::Ref<UnitEffectPrefab> CreateAttackEffect(Unit myself, Engine::Ref<Engine::Transform> on) const;

private:
    Engine::Task<> PlayAsAttacker(Battle battleGrid, Unit myself, Unit target, AttackResult result);

    bool m_NoRetaliation = false;
    Engine::Ref<AttackEffectPrefabService> m_AttackEffectService;
    std::function<void()> m_HitCallback; ///< Waits for the attack clip to land its blow.
};

} // namespace Dorevi
