#pragma once

#include "battle/brains/IPlayerBrain.h"
#include "battle/turns/ICombatStateMachine.h"

// Brains that stand in a scene. Their `PlayAsync` only begins the turn, and ends at once.

namespace Dorevi {

class ComponentPlayerBrain : public Engine::Component, public virtual IPlayerBrain {
public:
    static void Describe(Engine::Class<ComponentPlayerBrain>& type);

    int PlayerNumber() const { return m_PlayerNumber; }
    void SetPlayer(int playerNumber) override { m_PlayerNumber = playerNumber; }
    bool AwaitsOrders() const override { return false; }

private:
    int m_PlayerNumber = 0;
};

/// Has the machine wait for taps.
class HumanPlayerBrain final : public ComponentPlayerBrain {
public:
    Engine::Task<> PlayAsync(Engine::Ref<ICombatStateMachine> machine,
                             Engine::CancellationToken cancelToken = {}) override;
};

/// Plays all units of its side in one pass, those with the most room first, and then ends the turn.
class NaiveAiPlayerBrain final : public ComponentPlayerBrain {
public:
    Engine::Task<> PlayAsync(Engine::Ref<ICombatStateMachine> machine,
                             Engine::CancellationToken cancelToken = {}) override;

private:
    Engine::Task<> PlaySide();
    Engine::Task<> PlayUnit(Engine::Ref<IUnit> unit);
    Engine::Task<> Approach(Engine::Ref<IUnit> unit);
    /// The cells to strike from that are near enough, in random order; or else one of the others.
    CellList ChooseDestinations(IUnit& unit);
    UnitList EnemiesInReach(IUnit& unit, const Engine::Ref<Cell>& from) const;

    Engine::Ref<ICombatStateMachine> m_Machine;
    Engine::RandomSource m_Random = Engine::Random::NewSource();
    Engine::Task<> m_Routine;
};

} // namespace Dorevi
