/*
 * Holds what the input states share: the check for a decided battle on entry, and the clearing of
 * cell marks.
 */
#include "battle/turns/input/CellGridState.h"

using namespace Engine;

namespace Dorevi {

void CellGridState::OnStateEnter() {
    // The game-over state overrides this with an empty body; otherwise entering it would switch to
    // itself again and again.
    if (m_CombatStateMachine->BattleFinished()) {
        m_CombatStateMachine->TransitionState(std::make_shared<CellGridStateGameOver>(m_CombatStateMachine));
    }
}

void CellGridState::UnMarkCells() const {
    for (const Ref<Cell>& cell : m_CombatStateMachine->Cells()) {
        cell->UnMark();
    }
}

void CellGridStateAiTurn::OnStateEnter() {
    CellGridState::OnStateEnter();
    UnMarkCells();
}

} // namespace Dorevi
