/*
 * Varies the melee sequence: one attack dashes to its target and back, one may strike twice, and
 * one may also hit the enemies around. Each overrides AttackAsync and builds on the steps of
 * BasicAttack, and each leaves its extra out of a counter. An override that does not end in the
 * base AttackAsync has to call BeforeAttack and AttackComplete itself, or the hero's effects and
 * the end of the unit's turn are lost.
 */
#include "battle/attacks/MeleeAttacks.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/grid/UnitMovementType.h"
#include "battle/turns/ICombatStateMachine.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(ReturningAttack, BasicAttack);

bool ReturningAttack::CanStrikeInPlace(Unit myself, Unit target) {
    return FrontDistance(myself, target) <= myself->UnitStats().AttackRange;
}

CellList ReturningAttack::FindApproach(Battle battleGrid, Unit myself, Unit target) {
    CellList places =
        Filtered(CellsAround(battleGrid, target), [&](const Ref<Cell>& cell) { return myself->IsCellMovableTo(cell); });
    // Sorted by distance on the grid, not by length of path. The first place with a path wins,
    // even if a later one has a shorter walk.
    SortBy(places, [origin = myself->FrontCell()](const Ref<Cell>& cell) { return origin->GetDistance(cell); });
    for (const Ref<Cell>& place : places) {
        if (CellList path = myself->FindPath(place); !path.empty()) {
            return path;
        }
    }
    return {};
}

bool ReturningAttack::IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Ref<Cell> fromCell) const {
    // With a range of 1 and 3 movement points, a target's front may be up to 4 cells away, but
    // there must also be a way to strike it.
    return fromCell->GetDistance(target->FrontCell()) <= myself->UnitStats().AttackRange + myself->MovementPoints() &&
           (CanStrikeInPlace(myself, target) || !FindApproach(battleGrid, myself, target).empty());
}

Task<> ReturningAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    if (result.IsCounter) {
        co_return co_await BasicAttack::AttackAsync(battleGrid, myself, target, result);
    }
    co_await BeforeAttack(battleGrid, myself, target, result);
    // The attack uses up the rest of the unit's movement, even when it strikes in place. A counter
    // has left by the branch above and keeps it.
    myself->SetMovementPoints(0);
    if (CanStrikeInPlace(myself, target)) {
        co_await Strike(myself, target, result);
    } else if (const CellList approach = FindApproach(battleGrid, myself, target); !approach.empty()) {
        co_await StrikeAndReturn(myself, target, approach, result);
    }
    AttackComplete(battleGrid, myself, result);
}

Task<> ReturningAttack::StrikeAndReturn(Unit myself, Unit target, CellList approach, AttackResult result) {
    // Read before the first dash, which reports a move and so changes the unit's cells.
    const CellList home = myself->OccupiedCells();
    CellList wayBack{myself->FrontCell()};
    // Paths hold their destination first. From A, an approach of D, C, B gives a way back of A, B,
    // C: the old front cell, then the approach reversed without D, where the unit will stand. The
    // approach must not be empty, or std::prev has nothing to step back over.
    wayBack.insert(wayBack.end(), approach.rbegin(), std::prev(approach.rend()));

    co_await Dash(myself, approach);
    SetTaken(home, false);
    co_await Strike(myself, target, result);
    // A retaliation within Strike can kill the unit. It then stays away, and its old cells remain
    // free.
    if (myself->Alive()) {
        co_await Dash(myself, wayBack);
        SetTaken(home, true);
    }
}

Task<> ReturningAttack::Dash(Unit myself, CellList path) {
    const Ref<Cell> origin = myself->FrontCell();
    co_await myself->Movement()->Move(myself, path, false);
    // Reported as a step, not as an arrival: that sets its cells and its row, which a flight would leave behind.
    myself->OnUnitMoved(origin, path.front(), path, true);
}

void DoubleMeleeAttack::Describe(Class<DoubleMeleeAttack>& type) {
    type.Field("Chance", &DoubleMeleeAttack::m_Chance);
}
ENGINE_CLASS(DoubleMeleeAttack, BasicAttack);

void DoubleMeleeAttack::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    BasicAttack::SetupAttackFromAbility(abilityValues);
    m_Chance = TruncateToInt(abilityValues.Chance);
}

Task<> DoubleMeleeAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    // Counters are tested first, so they draw no number.
    const bool twice = !result.IsCounter && RollPercent(m_Chance);
    co_await BeforeAttack(battleGrid, myself, target, result);
    co_await Strike(myself, target, result);
    if (twice && target->Alive() && myself->Alive()) {
        co_await AnimateAttack(myself, target);
        // Rolled after the second lunge, from the stacks as they are then, so losses from the
        // first exchange count. The hero's effects are not repeated.
        co_await target->Defend(myself, GetAttackResult(battleGrid, myself, target, false));
    }
    AttackComplete(battleGrid, myself, result);
}

void SplashAttack::Describe(Class<SplashAttack>& type) {
    type.Field("Range", &SplashAttack::m_Range).Field("Chance", &SplashAttack::m_Chance);
}
ENGINE_CLASS(SplashAttack, BasicAttack);

void SplashAttack::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    BasicAttack::SetupAttackFromAbility(abilityValues);
    m_Chance = TruncateToInt(abilityValues.Chance);
}

Task<> SplashAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    if (!result.IsCounter && RollPercent(m_Chance)) {
        const auto isSplashed = [&](const Unit& other) {
            return other->PlayerNumber() != myself->PlayerNumber() && other != target &&
                   FrontDistance(myself, other) <= m_Range;
        };
        for (const Unit& other : Filtered(battleGrid->Units(), isSplashed)) {
            AttackSplashTarget(battleGrid, myself, other);
        }
        // Set before the call below, which takes the result by value; the target's answer depends
        // on it.
        result.CanotRetaliate = true;
    }
    co_await BasicAttack::AttackAsync(battleGrid, myself, target, result);
}

void SplashAttack::AttackSplashTarget(Battle battleGrid, Unit myself, Unit splashTarget) const {
    CreateAttackEffect(myself, splashTarget->UnitGraphicRoot());
    // The last argument rules out a critical, so luck can affect the main hit but not the splash.
    AttackResult damage = GetAttackResult(battleGrid, myself, splashTarget, true);
    damage.CanotRetaliate = true;
    splashTarget->Defend(myself, damage);
}

} // namespace Dorevi
