#pragma once

#include "battle/grid/UnitMovementType.h"

namespace Dorevi {

/// Walking: taken cells are in the way.
class BasicMovement : public UnitMovementType {
public:
    bool CanMove(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself) const override;
    bool CanPass(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself) const override;
    bool IsCellMovableTo(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                         Engine::Ref<Cell> cell) const override;
    bool IsCellTraversable(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                           Engine::Ref<Cell> cell) const override;
    Engine::Task<> Move(Engine::Ref<IUnit> myself, CellList path, bool triggerFinis) override;
    Engine::Task<> MoveAsync(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                             Engine::Ref<Cell> destinationCell, CellList path) override;

    /// At right angles to the way from the unit to that world point, and pointing upwards; in viewport coordinates.
    static Engine::Vector2 PerpDirection(Engine::Ref<IUnit> myself, Engine::Vector3 destination);
    /// From the world to the main camera's viewport.
    static Engine::Vector3 ConvertPosition(Engine::Vector3 worldPosition);

protected:
    CellList FindPathIn(const CellGraph& graph, const CellList& cells, Engine::Ref<Cell> destination,
                        Engine::Ref<IUnit> myself) const override;
    /// The picture of a move. `steps` is the path in walking order.
    virtual Engine::Sequence Animate(Engine::Ref<IUnit> myself, const CellList& steps) const;

private:
    static void FinishedMove(const Engine::Ref<IUnit>& myself, const CellList& path, bool triggerFinis);
    /// Whether there is room for the unit with its front, or failing that its back, on the cell.
    bool HasRoom(const CellList& cells, const Engine::Ref<IUnit>& myself, const Engine::Ref<Cell>& cell) const;
};

/// Crosses every cell in one straight line, and pays for them as a walker would.
class FlyingMovement final : public BasicMovement {
public:
    bool IsCellTraversable(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                           Engine::Ref<Cell> cell) const override;

protected:
    Engine::Sequence Animate(Engine::Ref<IUnit> myself, const CellList& steps) const override;
};

/// Walking for shooters, who give up the round's attack by moving.
class RangedMovement final : public BasicMovement {
public:
    Engine::Task<> MoveAsync(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                             Engine::Ref<Cell> destinationCell, CellList path) override;
};

} // namespace Dorevi
