#pragma once

#include "battle/attacks/BasicAttack.h"

namespace Dorevi {

class ProjectilePrefabService;

/// Shoots at any distance: for half damage beyond its range, and point-blank. With an enemy beside it, it is blocked,
/// and can only strike its neighbours.
class RangedAttack : public BasicAttack {
public:
    static void Describe(Engine::Class<RangedAttack>& type);
    static bool IsBlocked(Battle battleGrid, Unit myself);

    bool AttackNeedsPositioning() const override { return false; }
    bool IsUnitReachableForAttack(Battle battleGrid, Unit myself, Unit other, Engine::Ref<Cell> sourceCell,
                                  const CellList& reachablePaths) const override;
    bool IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Engine::Ref<Cell> fromCell) const override;
    float GetDamageModifier(Battle battleGrid, Unit myself, Unit target, bool preview) const override;
    AttackPrewiev GetAttackPreview(Battle battleGrid, Unit myself, Unit target) const override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;
    /// A shooter that has moved cannot attack in the same round.
    void UnitMoved(Battle battleGrid, Unit myself, const CellList& path) const override;

protected:
    static constexpr float Penalty = 0.5f;

    static bool IsBeyondRange(Unit myself, Unit target);
    bool CanCounter(Battle battleGrid, Unit myself, Unit target) const override;
    /// Ends when the projectile has arrived.
    Engine::Task<> Shoot(Unit fromUnit, Unit to);

private:
    Engine::Ref<ProjectilePrefabService> m_ProjectileService;
    Engine::Ref<Engine::Sprite> m_HalfAttackIcon; ///< On the preview of a shot beyond its range.
};

/// Deals its full damage to a neighbour too.
class NoMeleePenaltyRangedAttack final : public RangedAttack {
public:
    bool IsAbility() const override { return true; }
    float GetDamageModifier(Battle battleGrid, Unit myself, Unit target, bool preview) const override;
};

/// May shoot a second time.
class DoubleRangedAttack final : public RangedAttack {
public:
    static void Describe(Engine::Class<DoubleRangedAttack>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    Engine::Task<> AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) override;

private:
    int m_Chance = 0; ///< In percent.
};

} // namespace Dorevi
