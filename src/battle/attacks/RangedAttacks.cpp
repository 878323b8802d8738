/*
 * Carries out attacks from a distance, and most of it turns on whether an enemy stands beside the
 * attacker. IsBlocked answers that, and reach, retaliation and the choice between a blow and a
 * projectile follow from it. AttackAsync receives a hit that is already rolled, plays it, hands it
 * to the target's Defend and closes with AttackComplete. The preview and the damage factor share
 * IsBeyondRange. One variant changes only the damage factor; the other adds a chance of a second
 * shot.
 */
#include "battle/attacks/RangedAttacks.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/effects/EffectTables.h"
#include "battle/effects/TargettedEffects.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/IUnitAnimator.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/render/Sprite.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;

namespace Dorevi {

void RangedAttack::Describe(Class<RangedAttack>& type) {
    type.Required("ProjectileService", &RangedAttack::m_ProjectileService)
        .Field("HalfAttackIcon", &RangedAttack::m_HalfAttackIcon);
}
ENGINE_CLASS(RangedAttack, BasicAttack);

// Tests each cell that an enemy occupies, not just its front one, so a unit filling two cells
// blocks when either of them touches the shooter. Units of the same player do not block.
bool RangedAttack::IsBlocked(Battle battleGrid, Unit myself) {
    const CellList around = CellsAround(battleGrid, myself);
    return std::ranges::any_of(battleGrid->Units(), [&](const Unit& other) {
        return other->PlayerNumber() != myself->PlayerNumber() &&
               std::ranges::any_of(other->OccupiedCells(),
                                   [&](const Ref<Cell>& cell) { return Contains(around, cell); });
    });
}

bool RangedAttack::IsBeyondRange(Unit myself, Unit target) {
    // The limit itself is still in range: with an AttackRange of 5, a target at 5 takes full
    // damage and one at 6 takes half.
    return FrontDistance(myself, target) > myself->UnitStats().AttackRange;
}

bool RangedAttack::IsUnitReachableForAttack(Battle battleGrid, Unit myself, Unit other, Ref<Cell> sourceCell,
                                            const CellList&) const {
    return IsInAttackRange(battleGrid, myself, other, sourceCell);
}

bool RangedAttack::IsInAttackRange(Battle battleGrid, Unit myself, Unit target, Ref<Cell>) const {
    // A free shooter reaches any target, a blocked one only those at a front distance below 2. The
    // cell argument is ignored, so the answer holds for where the unit stands now.
    return !IsBlocked(battleGrid, myself) || FrontDistance(myself, target) < 2;
}

bool RangedAttack::CanCounter(Battle battleGrid, Unit myself, Unit target) const {
    // Both parts count: while a neighbour blocks the shooter, an attacker farther away still gets
    // no retaliation.
    return IsBlocked(battleGrid, myself) && FrontDistance(myself, target) < 2;
}

float RangedAttack::GetDamageModifier(Battle, Unit myself, Unit target, bool) const {
    // The two cases do not multiply: a target that meets both is halved once, to 0.5.
    return FrontDistance(myself, target) < 2 || IsBeyondRange(myself, target) ? Penalty : 1;
}

AttackPrewiev RangedAttack::GetAttackPreview(Battle battleGrid, Unit myself, Unit target) const {
    AttackPrewiev preview = BasicAttack::GetAttackPreview(battleGrid, myself, target);
    if (IsBeyondRange(myself, target)) {
        preview.AttackIcon = m_HalfAttackIcon;
    }
    return preview;
}

void RangedAttack::UnitMoved(Battle, Unit myself, const CellList&) const {
    myself->SetActionPoints(0);
}

Task<> RangedAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    co_await BeforeAttack(battleGrid, myself, target, result);
    if (!result.IsCounter) {
        myself->SetMovementPoints(0);
    }
    // Blocking is tested only after BeforeAttack has ended. Either animation is awaited, so the
    // target takes the hit once it is over.
    co_await (IsBlocked(battleGrid, myself) ? AnimateAttack(myself, target) : Shoot(myself, target));
    co_await target->Defend(myself, result);
    AttackComplete(battleGrid, myself, result);
}

Task<> RangedAttack::Shoot(Unit fromUnit, Unit to) {
    const Ref<Transform> shooter = fromUnit->MonoObject()->GetTransform();
    const Ref<Transform> target = to->MonoObject()->GetTransform();
    // It flies in the nearer of the two rows, and so in front of both units.
    const Ref<Transform> row = (fromUnit->FrontCell()->Row() > to->FrontCell()->Row() ? shooter : target)->Parent();

    const Ref<ProjectilePrefab> projectile = m_ProjectileService->GetProjectile(*fromUnit->Template(), row);
    projectile->SetOrientation(fromUnit->Orientation());
    projectile->GetTransform()->SetPosition(shooter->Position());
    // With a UnitHeight of 2 the offset is 1.3. It comes from the shooter's template and serves
    // for both arguments, so the target's height plays no part.
    const Vector3 chestHeight(0, fromUnit->Template()->UnitHeight() * 0.65f, 0);
    projectile->LocalShoot(target, chestHeight, chestHeight);

    fromUnit->Animator()->SetAttacking(true);
    co_await fromUnit->WaitInBattle(projectile->WaitTime());
    fromUnit->Animator()->SetAttacking(false);
}

ENGINE_CLASS(NoMeleePenaltyRangedAttack, RangedAttack);

float NoMeleePenaltyRangedAttack::GetDamageModifier(Battle, Unit myself, Unit target, bool) const {
    return IsBeyondRange(myself, target) ? Penalty : 1;
}

void DoubleRangedAttack::Describe(Class<DoubleRangedAttack>& type) {
    type.Field("Chance", &DoubleRangedAttack::m_Chance);
}
ENGINE_CLASS(DoubleRangedAttack, RangedAttack);

void DoubleRangedAttack::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    RangedAttack::SetupAttackFromAbility(abilityValues);
    // The fraction is dropped, so 25.9 becomes 25.
    m_Chance = TruncateToInt(abilityValues.Chance);
}

Task<> DoubleRangedAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    // A retaliation is settled before any roll is made. A failed roll or a blocked shooter also
    // falls back to the single attack, which chooses between blow and shot itself.
    if (result.IsCounter || !RollPercent(m_Chance) || IsBlocked(battleGrid, myself)) {
        co_return co_await RangedAttack::AttackAsync(battleGrid, myself, target, result);
    }
    co_await BeforeAttack(battleGrid, myself, target, result);
    myself->SetMovementPoints(0);
    co_await Shoot(myself, target);
    co_await target->Defend(myself, result);
    // The first hit may kill, so the second projectile flies only at a living target. It gets a
    // newly rolled hit, while AttackComplete below still receives the first one.
    if (target->Alive()) {
        co_await Shoot(myself, target);
        co_await target->Defend(myself, GetAttackResult(battleGrid, myself, target, false));
    }
    AttackComplete(battleGrid, myself, result);
}

} // namespace Dorevi
