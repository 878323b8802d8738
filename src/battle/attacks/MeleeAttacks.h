#pragma once

#include "battle/attacks/BasicAttack.h"

namespace Dorevi {

/// Goes up to its target, strikes, and returns to where it stood.
class ReturningAttack final : public BasicAttack {
public:
    bool AttackNeedsPositioning() const override { return false; }
    bool IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;

private:
    static bool CanStrikeInPlace(Unit myself, Unit target);
    /// To the nearest cell beside the target that the unit can get to; empty if there is none.
    static CellList FindApproach(Battle battleGrid, Unit myself, Unit target);
    /// Moves the unit without taking or freeing a cell, and without counting as its move.
    static Engine::Task<> Dash(Unit myself, CellList path);
    Engine::Task<> StrikeAndReturn(Unit myself, Unit target, CellList approach, AttackResult result);
};

/// May strike a second time.
class DoubleMeleeAttack final : public BasicAttack {
public:
    static void Describe(Engine::Class<DoubleMeleeAttack>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;

private:
    int m_Chance = 0; ///< In percent.
};

/// May hit all enemies around the attacker at once. None of them retaliates then.
class SplashAttack final : public BasicAttack {
public:
    static void Describe(Engine::Class<SplashAttack>& type);

    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;

private:
    /// Deals the hit at once, and lets it play out beside the main one.
    void AttackSplashTarget(Battle battleGrid, Unit myself, Unit splashTarget) const;

    int m_Range = 1;  ///< In cells, from the attacker's front to an enemy's.
    int m_Chance = 0; ///< In percent.
};

} // namespace Dorevi
