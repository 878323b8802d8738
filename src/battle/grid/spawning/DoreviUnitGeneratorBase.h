#pragma once

#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/grid/spawning/PositionSelectors.h"

namespace Dorevi {

class DoreviUnitBase;
class PlayerRanges;
struct MovementEventArgs;

/// Lays out a battle's obstacles and armies. It keeps each under the object of its row, so that nearer rows are drawn
/// in front.
class DoreviUnitGeneratorBase : public Engine::Component,
                                public virtual IUnitGenerator,
                                public virtual IObstacleGenerator {
public:
    static void Describe(Engine::Class<DoreviUnitGeneratorBase>& type);

    void Init(const ICellHolder& grid) override;
    UnitList SpawnUnits(const CellList& cells) override;
    UnitList SpawnPlayerUnits(const CellList& cells, const PlayerSetups& players) override;
    std::vector<Engine::Ref<ObstaclePrefab>> SpawnObstacles(const ICellHolder& grid,
                                                            Engine::Ref<ArenaObject> arena) override;
    void DestroyUnit(Engine::Ref<IUnit> unit) override;

protected:
    using Preparation = std::function<void(DoreviUnitBase&)>;

    virtual std::unique_ptr<IUnitSpawnPositionSelector> CreatePositionSelector() const;
    /// A pooled unit of that size under `parent`, prepared before it is shown.
    virtual Engine::Ref<IUnit> TakeUnit(Engine::Ref<Engine::Transform> parent, int unitSize, Preparation prepare) = 0;
    /// Clears the unit and gives it back to its pool.
    virtual void ReleaseUnit(Engine::Ref<IUnit> unit) = 0;

private:
    void GenerateCanvasRows(const CellList& cells);
    UnitList SpawnUnits(const CellList& cells, const IPlayerSetup& setup);
    Engine::Ref<IUnit> SpawnUnit(Engine::Ref<Engine::Transform> parent, const IPlayerSetup& setup,
                                 const std::shared_ptr<IUnitStack>& stack);
    void UnitMoved(Engine::Ref<IUnit> unit, MovementEventArgs move);

    Engine::Ref<Engine::Transform> m_CanvasParent;
    Engine::Ref<PlayerRanges> m_PlayerRanges;
    std::vector<Engine::Ref<Engine::Transform>> m_CanvasRows;
    std::unique_ptr<IUnitSpawnPositionSelector> m_PositionSelector;
};

} // namespace Dorevi
