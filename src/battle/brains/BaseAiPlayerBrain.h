#pragma once

#include "battle/brains/DoreviBasePlayerBrain.h"
#include "battle/turns/ICombatStateMachine.h"

namespace Dorevi {

class IPowerCalculatorService;

/// What all computer players share: taking over the unit on turn with the player's taps switched off, and walking it
/// toward the enemy.
class BaseAiPlayerBrain : public DoreviBasePlayerBrain {
public:
    using Battle = Engine::Ref<ICombatStateMachine>;

    BaseAiPlayerBrain(Engine::Ref<IPowerCalculatorService> powerCalculator, int playerNumber);

    Engine::Task<> PlayAsync(Battle machine, Engine::CancellationToken cancelToken = {}) override;

    /// The cells to try, best first: those from which an enemy can be struck and that lie within the unit's movement
    /// less `reduceDistance`, then all that it can reach by their nearness to the closest of them. Empty if no cell of
    /// the grid allows an attack.
    CellList GetPotentialMoveDestinations(Battle machine, Engine::Ref<IUnit> unit, int reduceDistance) const;

protected:
    /// The unit's action, once it is set up.
    virtual Engine::Task<> PlayUnit(Battle machine, Engine::Ref<IUnit> unit, Engine::CancellationToken cancelToken) = 0;

    /// Moves to the first of the cells that the unit can afford, if any.
    Engine::Task<> MoveToDestination(Engine::Ref<IUnit> unit, CellList potentialDestinations);
    UnitList GetEnemies(Battle machine) const;

    /// A moment of real time, for the player to follow.
    static Engine::Task<> Think(Battle machine, Engine::CancellationToken cancelToken);
    /// Ends the play as cancelled if it is, or if the battle is decided.
    static void StopIfOver(Battle machine, const Engine::CancellationToken& cancelToken);

    Engine::Ref<IPowerCalculatorService> m_PowerCalculator;

private:
    /// The unit on turn, after the spell that it may cast by itself; none if it is not of this side.
    Engine::Task<Engine::Ref<IUnit>> SetupPlayingUnit(Battle machine);
};

} // namespace Dorevi
