#pragma once

#include "battle/turns/input/CellGridState.h"

namespace Dorevi {

/// Lets the player give the unit on turn its order. A first tap on a cell or an enemy previews, a second carries out.
class CellGridStateUnitSelected final : public CellGridState {
public:
    CellGridStateUnitSelected(Engine::Ref<ICombatStateMachine> machine, Engine::Ref<IUnit> unit)
        : CellGridState(std::move(machine)), m_Unit(std::move(unit)) {}

    /// The unit has moved or attacked.
    Engine::Event<> Finished;

    const Engine::Ref<IUnit>& Unit() const { return m_Unit; }

    /// Skips a unit that can neither move nor reach an enemy.
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnUnitClicked(Engine::Ref<IUnit> other) override;
    void OnCellClicked(Engine::Ref<Cell> cell) override;
    void OnSpellClicked(Engine::Ref<DynamicHeroSpell> spell, Engine::Ref<IDoreviPlayer> player) override;
    void OnCellSelected(Engine::Ref<Cell>) override {}
    void OnCellDeselected(Engine::Ref<Cell>) override {}

private:
    Engine::Task<> Select();
    /// Marks whom the unit can strike, or skips it if it can do nothing.
    Engine::Task<> ProcessNewUnit();
    void SetupMoveableCells();
    void SetReachableTargets();
    void SetupMoveCell(const Engine::Ref<Cell>& cell);
    void TargetUnit(const Engine::Ref<IUnit>& other);
    /// The nearest of the marked positions that has a path; the last of several.
    Engine::Ref<Cell> GetAttackposition();

    void ClearMoveCell();
    void ClearTarget();
    void ClearCells() const;
    void CleanupTargets() const;

    Engine::Task<> UnitMove(Engine::Ref<Cell> cell);
    Engine::Task<> ProcessAttackMovement(Engine::Ref<Cell> cell);
    Engine::Task<> AttackUnit(Engine::Ref<IUnit> target);
    Engine::Task<> FinishWithoutAttack();

    Engine::Ref<IUnit> m_Unit;
    CellList m_PathsInRange; ///< Where it can go.
    UnitList m_UnitsInRange; ///< Whom it can strike, from here or after a move.
    Engine::Ref<Cell> m_MoveCell;
    CellList m_Path; ///< To the previewed cell.
    Engine::Ref<IUnit> m_AttackUnit;
    CellList m_AttackPositions;
};

} // namespace Dorevi
