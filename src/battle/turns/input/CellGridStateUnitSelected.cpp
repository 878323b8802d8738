/*
 * Turns taps into the order of the unit on turn. Entering runs `Select`, which marks the cells and
 * enemies in range; later taps compare the tapped cell or unit with the stored preview and either
 * replace the preview or start a move or attack. Such work is kept in `m_Action`, and the tap
 * handlers do nothing while it runs. A finished order raises `Finished`, and leaving the state
 * removes the marks.
 */
#include "battle/turns/input/CellGridStateUnitSelected.h"

#include "battle/grid/SquashedHexagon.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/turns/input/CellGridSpellSelected.h"
#include "battle/units/IUnit.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {
const Logger s_Log = LoggingConfiguration::GetLogger<CellGridStateUnitSelected>();
}

void CellGridStateUnitSelected::OnStateEnter() {
    s_Log.Debug("SelectedState Enter Unit selected {0} player {1}  current player {2}", m_Unit->Name(),
                m_Unit->PlayerNumber(), m_CombatStateMachine->CurrentPlayerNumber());
    CellGridState::OnStateEnter();
    // Storing the task makes the state busy, so no tap can act on ranges that are not yet worked
    // out.
    m_Action = Select();
}

Task<> CellGridStateUnitSelected::Select() {
    co_await m_Unit->OnUnitTurnToPlay();
    // Checked again because the battle may have been decided while the unit's start of play was
    // awaited.
    if (m_CombatStateMachine->BattleFinished()) {
        co_return;
    }
    m_Unit->OnUnitSelected();
    // With no path yet, `ClearMoveCell` takes this cell as the unit's front.
    m_MoveCell = m_Unit->FrontCell();
    m_Path.clear();
    SetupMoveableCells();
    co_await ProcessNewUnit();
}

Task<> CellGridStateUnitSelected::ProcessNewUnit() {
    m_UnitsInRange.clear();
    if (m_Unit->CanAttack() || m_Unit->CanMove()) {
        SetReachableTargets();
    }
    // A unit that can move but has no enemy in range still waits for orders. The skip has both
    // flags off, so it does not count as the player's own.
    if (m_UnitsInRange.empty() && !m_Unit->CanMove()) {
        co_await m_CombatStateMachine->Skip(false, false);
    }
}

void CellGridStateUnitSelected::OnStateExit() {
    // `UnitMove` turns taps off; if it is cut short, this turns them on again.
    m_CombatStateMachine->SetClickable(true);
    ClearTarget();
    if (m_Unit && m_Unit->Alive()) {
        m_Unit->OnUnitDeselected();
    }
    CleanupTargets();
    ClearCells();
}

void CellGridStateUnitSelected::OnCellClicked(Ref<Cell> cell) {
    // The path check also protects `SetupMoveCell`, which reads the path's first cell and would
    // throw on an empty path.
    if (IsBusy() || cell->IsTaken() || !Contains(m_PathsInRange, cell) || m_Unit->FindPath(cell).empty()) {
        return;
    }
    // With an enemy targeted, one tap on a marked position moves and strikes. A tap on another
    // cell drops the target and previews a move, after which the enemies in range are marked anew.
    // Without a target, tapping A previews A, tapping B previews B, and tapping B again moves
    // there.
    if (m_AttackUnit && Contains(m_AttackPositions, cell)) {
        m_Action = ProcessAttackMovement(cell);
    } else if (m_AttackUnit) {
        SetupMoveCell(cell);
        SetReachableTargets();
    } else if (cell != m_MoveCell) {
        SetupMoveCell(cell);
    } else {
        m_Action = UnitMove(cell);
    }
}

void CellGridStateUnitSelected::OnUnitClicked(Ref<IUnit> other) {
    if (IsBusy() || other == m_Unit || !Contains(m_UnitsInRange, other) || m_Unit->ActionPoints() <= 0) {
        return;
    }
    ClearMoveCell();
    if (other != m_AttackUnit) {
        TargetUnit(other);
    } else if (m_Unit->CanAttackTarget(other)) {
        // `other` is held by value, so the attack keeps its target although this empties
        // `m_AttackUnit`.
        ClearTarget();
        ClearCells();
        CleanupTargets();
        m_Action = AttackUnit(other);
    } else if (const Ref<Cell> position = GetAttackposition()) {
        m_Action = ProcessAttackMovement(position);
    } else {
        // No marked position has a path, so the enemy is just previewed again.
        TargetUnit(other);
    }
}

void CellGridStateUnitSelected::OnSpellClicked(Ref<DynamicHeroSpell> spell, Ref<IDoreviPlayer> player) {
    // A local reference, because the transition may release this state.
    const Ref<ICombatStateMachine> machine = m_CombatStateMachine;
    if (!IsBusy() && player->PlayerNumber() == machine->CurrentPlayerNumber()) {
        machine->TransitionState(std::make_shared<CellGridSpellSelected>(machine, spell, player));
    }
}

void CellGridStateUnitSelected::SetupMoveableCells() {
    m_PathsInRange = m_Unit->GetAvailableDestinations(m_CombatStateMachine->Cells());
    s_Log.Debug("Setting reachable cells for {0} paths : {1}", m_Unit->Name(), m_PathsInRange.size());
    for (const Ref<Cell>& cell : m_CombatStateMachine->Cells()) {
        if (Contains(m_PathsInRange, cell)) {
            cell->MarkAsReachable();
        } else {
            // Unmarking the rest wipes older previews too, so path and destination marks must be
            // set after this call.
            cell->UnMark();
        }
    }
}

void CellGridStateUnitSelected::SetReachableTargets() {
    // Reads `m_PathsInRange`, so `SetupMoveableCells` must have run for the unit's present place.
    m_UnitsInRange = Filtered(m_CombatStateMachine->Units(), [&](const Ref<IUnit>& other) {
        return other->PlayerNumber() != m_Unit->PlayerNumber() &&
               (m_Unit->CanAttackTarget(other) ||
                m_Unit->IsUnitReachableForAttack(other, m_Unit->FrontCell(), m_PathsInRange));
    });
    for (const Ref<IUnit>& enemy : m_UnitsInRange) {
        enemy->MarkAsReachableEnemy();
    }
}

void CellGridStateUnitSelected::SetupMoveCell(const Ref<Cell>& cell) {
    ClearTarget();
    ClearCells();
    SetupMoveableCells();
    m_MoveCell = cell;
    m_Path = m_Unit->FindPath(cell);
    for (const Ref<Cell>& step : m_Path) {
        step->MarkAsPath();
    }
    // The path's first cell is the unit's front at its destination. These marks come last, so a
    // cell that is also on the path ends up shown as destination.
    for (const Ref<Cell>& stand : m_Unit->GetCellsToOccupy(m_CombatStateMachine->Cells(), m_Path.at(0))) {
        stand->MarkAsDestination();
    }
}

void CellGridStateUnitSelected::TargetUnit(const Ref<IUnit>& other) {
    ClearTarget();
    m_AttackUnit = other;
    other->OnUnitWasTargetted(m_Unit);
    s_Log.Debug("Set target for {0} to {1}", m_Unit->Identification(), other->Identification());
    // Such a unit keeps an empty position list, so a second tap can only strike from where it
    // stands.
    if (!m_Unit->AttackNeedsPositioning()) {
        return;
    }
    m_AttackPositions = m_Unit->GetAttackPositions(other, m_PathsInRange);
    for (const Ref<Cell>& position : m_AttackPositions) {
        if (const Ref<SquashedHexagon> hexagon = position.As<SquashedHexagon>()) {
            hexagon->MarkAsAttackingPosition(other->FrontCell());
        } else {
            position->MarkAsHighlighted();
        }
    }
}

Ref<Cell> CellGridStateUnitSelected::GetAttackposition() {
    // Reversed so that the later of equally near cells comes first, provided the sort keeps ties
    // in order. With A at distance 2 and B and C at 1, the order becomes C, B, A, and C is
    // returned if it has a path. Without any path the result is null.
    CellList candidates(m_AttackPositions.rbegin(), m_AttackPositions.rend());
    SortBy(candidates, [&](const Ref<Cell>& cell) { return cell->GetDistance(m_Unit->FrontCell()); });
    const auto* nearest = FindIf(candidates, [&](const Ref<Cell>& cell) { return !m_Unit->FindPath(cell).empty(); });
    return nearest ? *nearest : nullptr;
}

void CellGridStateUnitSelected::ClearMoveCell() {
    if (!m_MoveCell) {
        return;
    }
    const Ref<Cell> front = m_Path.empty() ? m_MoveCell : m_Path.front();
    for (const Ref<Cell>& stand : m_Unit->GetCellsToOccupy(m_CombatStateMachine->Cells(), front)) {
        stand->UnMark();
    }
    m_MoveCell = nullptr;
    m_Path.clear();
    SetupMoveableCells();
}

// The positions go back to being marked as reachable, so a caller that wants a bare field must
// call `ClearCells` afterwards, as `OnStateExit` does.
void CellGridStateUnitSelected::ClearTarget() {
    if (const Ref<IUnit> target = std::exchange(m_AttackUnit, {})) {
        target->OnUnitUntargetted();
    }
    for (const Ref<Cell>& position : std::exchange(m_AttackPositions, {})) {
        position->UnMark();
        position->MarkAsReachable();
    }
}

void CellGridStateUnitSelected::ClearCells() const {
    s_Log.Debug("Clearing cells after {0}", m_Unit->Name());
    UnMarkCells();
}

void CellGridStateUnitSelected::CleanupTargets() const {
    for (const Ref<IUnit>& enemy : m_UnitsInRange) {
        // The list is not emptied here, so it can hold units that died after they were marked.
        if (enemy && enemy->Alive()) {
            enemy->OnUnitUntargetted();
            enemy->UnMark();
        }
    }
}

Task<> CellGridStateUnitSelected::UnitMove(Ref<Cell> cell) {
    // `IsBusy` already holds off taps in this state; this also makes the machine ignore `Skip`
    // during the move.
    m_CombatStateMachine->SetClickable(false);
    co_await m_Unit->Move(cell, m_Unit->FindPath(cell));
    ClearCells();
    CleanupTargets();
    m_CombatStateMachine->SetClickable(true);
    co_await FinishWithoutAttack();
}

Task<> CellGridStateUnitSelected::ProcessAttackMovement(Ref<Cell> cell) {
    // Kept locally, since leaving the state during the move would empty `m_AttackUnit`.
    const Ref<IUnit> target = m_AttackUnit;
    co_await m_Unit->Move(cell, m_Unit->FindPath(cell));
    ClearCells();
    CleanupTargets();
    // Asked again from the new place; if the target cannot be struck from there, the play ends
    // with the move alone.
    co_await (m_Unit->CanAttackTarget(target) ? AttackUnit(target) : FinishWithoutAttack());
}

Task<> CellGridStateUnitSelected::AttackUnit(Ref<IUnit> target) {
    const AttackResult result = co_await m_Unit->DealDamage(target);
    s_Log.Debug("{0} attacked {1} for {2} died {3}", m_Unit->Identification(), target->Identification(),
                result.FullDamage, result.StackDead);
    Finished.Raise();
}

Task<> CellGridStateUnitSelected::FinishWithoutAttack() {
    co_await m_Unit->OnUnitFinished(true);
    Finished.Raise();
}

} // namespace Dorevi
