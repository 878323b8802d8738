/*
 * Hands the battle to the state that waits for input and ends at once, without playing the unit.
 */
#include "battle/brains/DoreviBasePlayerBrain.h"

#include "battle/turns/input/CellGridState.h"

using namespace Engine;

namespace Dorevi {

Task<> DoreviBasePlayerBrain::PlayAsync(Ref<ICombatStateMachine> machine, CancellationToken) {
    machine->TransitionState(std::make_shared<CellGridStateWaitingForInput>(machine));
    co_return;
}

} // namespace Dorevi
