#pragma once

#include "battle/turns/ICombatStateMachine.h"

namespace Dorevi {

/// Decides what taps on the battle mean.
class CellGridState : public Engine::Object {
public:
    explicit CellGridState(Engine::Ref<ICombatStateMachine> machine) : m_CombatStateMachine(std::move(machine)) {}

    /// Switches the machine to the game-over state if only one side is left.
    virtual void OnStateEnter();
    virtual void OnStateExit() {}

    virtual void OnUnitClicked(Engine::Ref<IUnit> unit) {}
    virtual void OnCellClicked(Engine::Ref<Cell> cell) {}
    virtual void OnSpellClicked(Engine::Ref<DynamicHeroSpell> spell, Engine::Ref<IDoreviPlayer> player) {}
    virtual void OnHUDClicked() {}
    /// The pointer came over a cell, or left it.
    virtual void OnCellSelected(Engine::Ref<Cell> cell) { cell->MarkAsHighlighted(); }
    virtual void OnCellDeselected(Engine::Ref<Cell> cell) { cell->UnMark(); }

    /// The move, attack or cast that it started last. It takes no tap until that is done.
    const Engine::Task<>& Action() const { return m_Action; }
    bool IsBusy() const { return !m_Action.IsDone(); }

protected:
    void UnMarkCells() const;

    Engine::Ref<ICombatStateMachine> m_CombatStateMachine;
    Engine::Task<> m_Action;
};

/// While a human plays: hands every tap on to the brain.
class CellGridStateWaitingForInput final : public CellGridState {
public:
    using CellGridState::CellGridState;

    Engine::Event<Engine::Ref<IUnit>> UnitClicked;
    Engine::Event<Engine::Ref<DynamicHeroSpell>, Engine::Ref<IDoreviPlayer>> SpellClicked;
    Engine::Event<Engine::Ref<Cell>> CellClicked;
    Engine::Event<> HudClicked;

    void OnUnitClicked(Engine::Ref<IUnit> unit) override { UnitClicked.Raise(unit); }
    void OnCellClicked(Engine::Ref<Cell> cell) override { CellClicked.Raise(cell); }
    void OnSpellClicked(Engine::Ref<DynamicHeroSpell> spell, Engine::Ref<IDoreviPlayer> player) override {
        SpellClicked.Raise(spell, player);
    }
    void OnHUDClicked() override { HudClicked.Raise(); }
};

/// While the computer plays: no cell is marked.
class CellGridStateAiTurn final : public CellGridState {
public:
    using CellGridState::CellGridState;

    void OnStateEnter() override;
};

/// Between two rounds.
class CellGridStateTurnChanging final : public CellGridState {
public:
    using CellGridState::CellGridState;
};

class CellGridStateGameOver final : public CellGridState {
public:
    using CellGridState::CellGridState;

    void OnStateEnter() override {}
};

} // namespace Dorevi
