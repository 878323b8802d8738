/*
 * Carries one unit's blow against another from the range checks to the end of its turn. Attack
 * checks the reach, spends an action point and rolls the result; CounterAttack does the like for
 * an answer, with a defence point. Both join in PlayAsAttacker, which runs the virtual
 * AttackAsync: the hero's effects, the lunge, the target's defence and the closing check. The
 * result is settled before anything plays and is handed down by value. m_HitCallback links the
 * lunge to the moment at which its hit is reported.
 */
#include "battle/attacks/BasicAttack.h"

#include "battle/attacks/DamageCalculations.h"
#include "battle/effects/EffectTables.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnitAnimator.h"
#include "engine/render/Sprite.h"
#include "roster/cards/UnitStats.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

namespace {

constexpr float LungeDistance = 50;  ///< In reference pixels.
constexpr float CounterPause = 1.2f; ///< Seconds for which a turned attacker waits for the answer.
constexpr float TurnPause = 0.2f;

// Measures to each cell that the unit covers, so a large unit is in reach as soon as one cell is.
// Null cells are passed over, and a unit without cells is out of reach.
bool IsWithin(const IUnit& unit, const Ref<Cell>& fromCell, int steps) {
    return std::ranges::any_of(unit.OccupiedCells(),
                               [&](const Ref<Cell>& cell) { return cell && fromCell->GetDistance(cell) <= steps; });
}

/// Has the sequence turn both units round, or back. Returns the seconds that it allows for this.
float FlipUnits(bool flip, Ref<IUnitAnimator> myself, Ref<IUnitAnimator> other, const Sequence& sequence) {
    const float mine = myself->GetFlippingLenght();
    const float theirs = other->GetFlippingLenght();
    const float interval = mine > theirs ? mine : theirs + TurnPause;
    sequence
        .AppendCallback([=] {
            myself->SetFlipped(flip);
            other->SetFlipped(flip);
        })
        .AppendInterval(interval);
    return interval;
}

/// In seconds from the start of a lunge.
struct AttackAnimationTime {
    float HitTime = 0;
    float FinishTime = 0; ///< When both units stand as they did before.
};

/// Starts the lunge.
AttackAnimationTime AttackAnimation(IUnit& myself, IUnit& other, bool willCounter) {
    const Ref<Transform> body = myself.MonoObject()->GetTransform();
    const Ref<IUnitAnimator> animator = myself.Animator();
    const Vector3 home = body->LocalPosition();
    const Vector2 way(body->Parent()->ToLocal(other.MonoObject()->GetTransform()->Position()) - home);
    // Gives the way a fixed length: (300, 400) becomes (0.6, 0.8) and then (30, 40). Two units on
    // one spot leave a zero vector, which cannot be normalized and is kept as it is.
    const Vector2 offset = way == Vector2() ? way : glm::normalize(way) * LungeDistance;
    // The target is behind if the lunge runs against the facing: an x of -50 with an orientation
    // sign of 1 gives -50, below 0.
    const bool behind = offset.x * static_cast<float>(SignOf(myself.Orientation())) < 0;

    const Sequence sequence = Tweens::NewSequence(myself.MonoObject());
    const float start = behind && !animator->IsFlipped() ? FlipUnits(true, animator, other.Animator(), sequence) : 0;
    const float hit = animator->GetHitTime();
    sequence.AppendCallback([animator] { animator->SetAttacking(true); })
        .Append(Tweens::LocalMove(body, home + Vector3(offset, 0), hit).SetEase(Ease::InBack))
        .Append(Tweens::LocalMove(body, home, animator->GetAttackLenght() - hit))
        .AppendCallback([animator] { animator->SetAttacking(false); });
    if (behind) {
        // Keeps the units turned while the target answers: 1.2 + 0.2 = 1.4 seconds with a counter,
        // 0.2 without.
        sequence.AppendInterval((willCounter ? CounterPause : 0) + TurnPause);
        FlipUnits(false, animator, other.Animator(), sequence);
    }
    return {.HitTime = start + hit, .FinishTime = sequence.Duration()};
}

} // namespace

void UnitAttackType::Describe(Class<UnitAttackType>& type) {
    type.Required("BattleCalculations", &UnitAttackType::m_BattleCalculations)
        .Field("Icon", &UnitAttackType::m_Icon)
        .Field("Description", &UnitAttackType::m_Description)
        .Field("Name", &UnitAttackType::m_Name);
}
ENGINE_CLASS(UnitAttackType, Asset);

void BasicAttack::Describe(Class<BasicAttack>& type) {
    type.Field("NoRetaliation", &BasicAttack::m_NoRetaliation)
        .Required("AttackEffectService", &BasicAttack::m_AttackEffectService);
}
ENGINE_CLASS(BasicAttack, UnitAttackType);

void BasicAttack::SetupAttackFromAbility(const UnitAbilityStats& abilityValues) {
    m_Name = abilityValues.Ability->NameText;
    m_Description = abilityValues.Ability->DescriptionText;
    m_Icon = abilityValues.Ability->Icon;
}

CellList BasicAttack::CellsAround(Battle battleGrid, Unit unit) {
    CellList around;
    for (const Ref<Cell>& cell : unit->OccupiedCells()) {
        for (const Ref<Cell>& neighbour : cell->GetNeighbours(battleGrid->Cells())) {
            if (!Contains(around, neighbour)) {
                around.push_back(neighbour);
            }
        }
    }
    return around;
}

int BasicAttack::FrontDistance(Unit myself, Unit target) {
    // Other cells of a large unit do not count here, so this can exceed the distance that IsWithin
    // tests.
    return myself->FrontCell()->GetDistance(target->FrontCell());
}

bool BasicAttack::CanAttack(Battle, Unit myself) const {
    return !myself->IsMoving() && myself->ActionPoints() != 0;
}

bool BasicAttack::IsUnitReachableForAttack(Battle battleGrid, Unit myself, Unit other, Ref<Cell> sourceCell,
                                           const CellList& reachablePaths) const {
    // The cheap bound comes first: with a range of 1 and 3 movement points, a target 5 cells away
    // is refused before any position is searched.
    return IsWithin(*other, sourceCell, myself->UnitStats().AttackRange + myself->MovementPoints()) &&
           !GetAttackPositions(battleGrid, myself, other, reachablePaths).empty();
}

CellList BasicAttack::GetAttackPositions(Battle battleGrid, Unit, Unit other, const CellList& reachablePaths) const {
    return Filtered(CellsAround(battleGrid, other),
                    [&](const Ref<Cell>& cell) { return !cell->IsTaken() && Contains(reachablePaths, cell); });
}

bool BasicAttack::IsInAttackRange(Battle, Unit myself, Unit target, Ref<Cell> fromCell) const {
    return IsWithin(*target, fromCell, myself->UnitStats().AttackRange);
}

bool BasicAttack::CanAttackTargetFrom(Battle battleGrid, Unit myself, Unit target, Ref<Cell> fromCell) const {
    return CanAttack(battleGrid, myself) && IsInAttackRange(battleGrid, myself, target, fromCell) &&
           (Contains(myself->OccupiedCells(), fromCell) || !fromCell->IsTaken());
}

bool BasicAttack::CanCounter(Battle battleGrid, Unit myself, Unit target) const {
    return std::ranges::any_of(myself->OccupiedCells(), [&](const Ref<Cell>& cell) {
        // The qualified call bypasses overrides. ReturningAttack, for one, adds its movement
        // points to its reach, and a counter must not count on those.
        return BasicAttack::IsInAttackRange(battleGrid, myself, target, cell);
    });
}

AttackPrewiev BasicAttack::GetAttackPreview(Battle battleGrid, Unit myself, Unit target) const {
    const float modifier = GetDamageModifier(battleGrid, myself, target, true);
    AttackPrewiev preview = m_BattleCalculations->CalculateAttackPreview(*myself, *target, modifier);
    preview.AttackIcon = myself->UnitType()->Icon;
    return preview;
}

AttackResult BasicAttack::GetAttackResult(Battle battleGrid, Unit myself, Unit target, bool noCritical) const {
    const float modifier = GetDamageModifier(battleGrid, myself, target, false);
    const Ref<IDoreviPlayer> side = battleGrid->GetPlayer(myself->PlayerNumber());
    AttackResult result = m_BattleCalculations->CalculateAttack(*myself, *target, *side, modifier, noCritical);
    result.CanotRetaliate = m_NoRetaliation;
    return result;
}

void BasicAttack::Target(Battle, Unit myself, Unit target) const {
    target->OnUnitWasTargetted(myself);
}

Task<AttackResult> BasicAttack::Attack(Battle battleGrid, Unit myself, Unit target) {
    const auto canAttackFrom = [&](const Ref<Cell>& cell) {
        return CanAttackTargetFrom(battleGrid, myself, target, cell);
    };
    // One cell in reach is enough. A refusal returns before the action point is spent.
    if (std::ranges::none_of(myself->OccupiedCells(), canAttackFrom)) {
        co_return AttackResult{.Failed = true};
    }
    // Spent before the first wait, because AttackComplete later reads the remaining points to
    // decide whether the unit is finished.
    myself->SetActionPoints(myself->ActionPoints() - 1);
    const AttackResult result = GetAttackResult(battleGrid, myself, target, false);
    co_await PlayAsAttacker(battleGrid, myself, target, result);
    co_return result;
}

Task<> BasicAttack::CounterAttack(Battle battleGrid, Unit myself, Unit target) {
    if (!CanCounter(battleGrid, myself, target)) {
        co_return;
    }
    AttackResult result = GetAttackResult(battleGrid, myself, target, true);
    // Must be set before the result is passed on by value: AttackComplete and the overrides of
    // AttackAsync tell a counter by it.
    result.IsCounter = true;
    myself->SetDefensePoints(myself->DefensePoints() - 1);
    co_await PlayAsAttacker(battleGrid, myself, target, result);
}

Task<> BasicAttack::PlayAsAttacker(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    myself->MarkAsAttacking(target->MonoObject());
    // The hit callback shows its effect only while IsAttacking holds, so the flag has to span the
    // whole of AttackAsync.
    myself->SetAttacking(true);
    co_await AttackAsync(battleGrid, myself, target, result);
    myself->SetAttacking(false);
}

Task<> BasicAttack::AttackAsync(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    co_await BeforeAttack(battleGrid, myself, target, result);
    co_await Strike(myself, target, result);
    AttackComplete(battleGrid, myself, result);
}

Task<> BasicAttack::BeforeAttack(Battle battleGrid, Unit myself, Unit target, AttackResult result) {
    return battleGrid->GetPlayer(myself->PlayerNumber())->OnUnitAttackAsync(battleGrid, myself, target, result);
}

Task<> BasicAttack::Strike(Unit myself, Unit target, AttackResult result) {
    co_await AnimateAttack(myself, target);
    co_await target->Defend(myself, result);
}

Task<> BasicAttack::AnimateAttack(Unit myself, Unit other) {
    // Stored before the clip starts, so that it is in place when the hit is reported. It captures
    // both references by value, since this method returns before then, and it replaces a callback
    // still pending.
    m_HitCallback = [this, myself, other] {
        if (myself && other && myself->IsAttacking()) {
            CreateAttackEffect(myself, other->UnitGraphicRoot());
        }
    };
    // Defence points left on the target are taken to mean that a counter will follow, which
    // lengthens the turned pose. The wait covers HitTime alone, so the move home plays on during
    // the target's defence.
    return myself->WaitInBattle(AttackAnimation(*myself, *other, other->DefensePoints() > 0).HitTime);
}

void BasicAttack::OnUnitHitTarget(Unit) {
    // Emptied before it is called, so a second report from the same clip finds nothing and shows
    // no second effect.
    if (const auto pending = std::exchange(m_HitCallback, nullptr)) {
        pending();
    }
}

Ref<UnitEffectPrefab> BasicAttack::CreateAttackEffect(Unit myself, Ref<Transform> on) const {
    return m_AttackEffectService->GetPrefab(*myself->Template())->ShowUnder(on);
}

void BasicAttack::AttackComplete(Battle battleGrid, Unit myself, AttackResult result) const {
    // A counter must not end the turn of the unit that gives it. An attacker with 2 action points
    // stays active after its first attack and is finished after the second, when none is left.
    if (!result.IsCounter && !CanAttack(battleGrid, myself)) {
        myself->OnUnitFinished(true);
    }
}

} // namespace Dorevi
