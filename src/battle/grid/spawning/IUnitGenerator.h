#pragma once

#include "battle/turns/ICombatStateMachine.h"

namespace Dorevi {

class ObstaclePrefab;

class IUnitGenerator {
public:
    virtual ~IUnitGenerator() = default;

    virtual void Init(const ICellHolder& grid) = 0;
    /// Makes up units of its own. Throws in a generator that only deploys armies.
    virtual UnitList SpawnUnits(const CellList& cells) = 0;
    /// Puts every side's army on its deployment cells; the first side's units come first.
    virtual UnitList SpawnPlayerUnits(const CellList& cells, const PlayerSetups& players) = 0;
    /// Takes a unit off the field.
    virtual void DestroyUnit(Engine::Ref<IUnit> unit) = 0;
};

class IObstacleGenerator {
public:
    virtual ~IObstacleGenerator() = default;

    virtual void Init(const ICellHolder& grid) = 0;
    /// Scatters the arena's obstacles over free cells, which they take.
    virtual std::vector<Engine::Ref<ObstaclePrefab>> SpawnObstacles(const ICellHolder& grid,
                                                                    Engine::Ref<ArenaObject> arena) = 0;
};

} // namespace Dorevi
