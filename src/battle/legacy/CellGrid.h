#pragma once

#include "battle/turns/ICombatStateMachine.h"

// A plain turn-based game on a grid, in which whole sides take turns. The battle does not use it.

namespace Dorevi {

class CellGrid;

/// Plays one side of a `CellGrid`.
class Player : public Engine::Component {
public:
    static void Describe(Engine::Class<Player>& type);

    int PlayerNumber = 0;

    /// Its turn has begun, and lasts until the grid's `EndTurn`.
    virtual void Play(Engine::Ref<CellGrid> cellGrid) = 0;
    virtual void Stop(Engine::Ref<ICombatStateMachine> combatStateMachine) {}
};

/// The children of its object are its cells, and an `IUnitGenerator` beside it gives it its units.
class CellGrid final : public Engine::Component {
public:
    static void Describe(Engine::Class<CellGrid>& type);

    Engine::Event<> LevelLoading, LevelLoadingDone;
    Engine::Event<Engine::Ref<CellGrid>> GameStarted, GameEnded, TurnEnded;
    Engine::Event<Engine::Ref<CellGrid>> TurnSarted; ///< Never raised by the grid itself.
    Engine::Event<UnitCreatedEventArgs> UnitAdded;

    Engine::Ref<IUnit> CurrentPlayingUnit; ///< For the players to keep.

    const std::shared_ptr<CellGridState>& State() const { return m_State; }
    int NumberOfPlayers() const { return Engine::CountOf(m_Players); }
    int CurrentPlayerNumber() const { return m_CurrentPlayerNumber; }
    const std::vector<Engine::Ref<Player>>& Players() const { return m_Players; }
    /// Empty until `Initialize`.
    const CellList& Cells() const { return m_Cells; }
    const UnitList& Units() const { return m_Units; }
    Engine::Ref<Engine::Transform> GridRoot() const { return GetTransform(); }

    /// Loads the level and starts.
    void GameStart();
    /// Finds the players and cells, and deals the units out to sides 0 and 1 at random.
    void Initialize();
    void AddUnit(Engine::Ref<Engine::Transform> unit);
    void StartGame();
    /// Hands over to the next side that has units, unless only one is left.
    void EndTurn();
    void TransitionState(std::shared_ptr<CellGridState> state);

private:
    /// Has the state of that moment answer an event.
    template <class Subject>
    void Forward(Engine::Event<Subject>& event, void (CellGridState::*handler)(Subject));
    UnitList UnitsOf(int playerNumber) const;
    bool IsDecided() const;
    void BeginTurn();
    void OnUnitDestroyed(Engine::Ref<IUnit> unit, UnitDiedEventArgs);

    Engine::Ref<Engine::Transform> m_PlayersParent;

    std::shared_ptr<CellGridState> m_State;
    std::vector<Engine::Ref<Player>> m_Players;
    CellList m_Cells;
    UnitList m_Units;
    int m_CurrentPlayerNumber = 0;
};

/// Stands each child of a parent on the nearest cell, as soon as the grid has its cells.
class CustomObstacleGenerator final : public Engine::Component {
public:
    static void Describe(Engine::Class<CustomObstacleGenerator>& type);

    /// Only lines them up: no cell is taken, and an obstacle over a taken cell stays where it is.
    void SnapToGrid();

private:
    /// Now, or when the grid has loaded its level.
    void WhenStarted() override;
    /// Each takes its cell. One whose cell is taken already is destroyed.
    void SpawnObstacles();

    Engine::Ref<Engine::Transform> m_ObstaclesParent;
    Engine::Ref<CellGrid> m_CellGrid;
    Engine::HandlerId m_LevelLoaded; ///< While it waits for the grid.
};

} // namespace Dorevi
