#pragma once

#include "battle/grid/Pathfinding.h"

namespace Dorevi {

class ICombatStateMachine;
class IUnit;

/// How a kind of unit gets about: where it may stand and pass, its paths, and the move itself. It keeps no state.
class UnitMovementType : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitMovementType>& type);

    virtual bool CanMove(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself) const = 0;
    /// Whether the unit may wait until later in the round.
    virtual bool CanPass(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself) const = 0;
    /// Whether a move may be aimed at the cell.
    virtual bool IsCellMovableTo(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                                 Engine::Ref<Cell> cell) const = 0;
    /// Whether a path may lead through the cell.
    virtual bool IsCellTraversable(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                                   Engine::Ref<Cell> cell) const = 0;

    /// Shows the unit going along the path; takes no cell and spends no point. With `triggerFinis` the arrival is
    /// reported to the unit. Ends as cancelled if the unit leaves the field meanwhile.
    virtual Engine::Task<> Move(Engine::Ref<IUnit> myself, CellList path, bool triggerFinis) = 0;
    /// The whole move: points, cells and picture. An empty path is searched anew; one too dear is silently refused.
    virtual Engine::Task<> MoveAsync(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                                     Engine::Ref<Cell> destinationCell, CellList path) = 0;

    /// From the unit's front cell, whatever its movement points.
    CellList FindPath(const CellList& cells, Engine::Ref<Cell> destination, Engine::Ref<IUnit> myself) const;
    virtual CellGraph GetGraphEdges(const CellList& cells, Engine::Ref<IUnit> myself) const;
    /// The paths to every cell that the unit could ever reach.
    CellPaths cachePaths(const CellList& cells, Engine::Ref<IUnit> myself) const;

    /// Whether the whole unit fits with its front on the cell.
    bool CanMoveToCell(const CellList& cells, Engine::Ref<IUnit> myself, Engine::Ref<Cell> cell) const;
    /// The cell one column ahead: with its front there, a unit of two cells has its back on `destination`.
    Engine::Ref<Cell> AdjustDestination(const CellList& cells, Engine::Ref<IUnit> myself,
                                        Engine::Ref<Cell> destination) const;

protected:
    /// The same along the steps of `graph`, which `GetGraphEdges` gave for these cells and this unit as they stand.
    virtual CellList FindPathIn(const CellGraph& graph, const CellList& cells, Engine::Ref<Cell> destination,
                                Engine::Ref<IUnit> myself) const;
    /// Where the front of a long unit goes when it does not fit on `destination`; none if it fits or cannot go on.
    Engine::Ref<Cell> ShiftedDestination(const CellList& cells, Engine::Ref<IUnit> myself,
                                         Engine::Ref<Cell> destination) const;

    float m_MovementSpeed = 0; ///< Seconds a step, or 100 pixels of flight. With 0 the unit is placed at once.
    Engine::Curve m_MovmentAnimationCurve = Engine::Curve::Linear(0, 0, 1, 1);
};

} // namespace Dorevi
