/*
 * Finds a unit's paths over the cells of the field. GetGraphEdges turns the cells into a graph of
 * the steps open to the unit; FindPath searches it for one destination with A*, cachePaths for all
 * reachable ones with Dijkstra. Both start at the unit's front cell. A graph holds only as long as
 * the unit and the cells stand as they did when it was built.
 */
#include "battle/grid/UnitMovementType.h"

#include "battle/units/IUnit.h"
#include "battle/units/IUnitTemplate.h"

using namespace Engine;

namespace Dorevi {

void UnitMovementType::Describe(Class<UnitMovementType>& type) {
    type.Field("MovementSpeed", &UnitMovementType::m_MovementSpeed)
        .Field("MovmentAnimationCurve", &UnitMovementType::m_MovmentAnimationCurve);
}
ENGINE_CLASS(UnitMovementType, Asset);

CellList UnitMovementType::FindPath(const CellList& cells, Ref<Cell> destination, Ref<IUnit> myself) const {
    return FindPathIn(GetGraphEdges(cells, myself), cells, std::move(destination), myself);
}

CellList UnitMovementType::FindPathIn(const CellGraph& graph, const CellList& cells, Ref<Cell> destination,
                                      Ref<IUnit> myself) const {
    return AStarPathfinding().FindPath(graph, myself->FrontCell(), destination);
}

CellGraph UnitMovementType::GetGraphEdges(const CellList& cells, Ref<IUnit> myself) const {
    std::unordered_set<Ref<Cell>> traversable;
    for (const Ref<Cell>& cell : cells) {
        if (myself->IsCellTraversable(cell)) {
            traversable.insert(cell);
        }
    }
    CellGraph graph;
    for (const Ref<Cell>& cell : cells) {
        // The unit's own cells need a node even where they are not traversable, or the search
        // would have no steps out of the front cell.
        if (!traversable.contains(cell) && !Contains(myself->OccupiedCells(), cell)) {
            continue;
        }
        std::vector<GraphEdge>& edges = graph[cell];
        for (const Ref<Cell>& neighbour : cell->GetNeighbours(cells)) {
            if (traversable.contains(neighbour)) {
                // A step costs what the entered cell costs, so the start is free: going from a
                // cell of cost 1 to one of cost 3 costs 3.
                edges.push_back({neighbour, neighbour->MovementCost()});
            }
        }
    }
    return graph;
}

CellPaths UnitMovementType::cachePaths(const CellList& cells, Ref<IUnit> myself) const {
    // Nothing moves meanwhile, so one graph serves every search.
    const CellGraph graph = GetGraphEdges(cells, myself);
    CellPaths paths = DijkstraPathfinding().findAllPaths(graph, myself->FrontCell());
    for (auto& [cell, path] : paths) {
        if (const Ref<Cell> shifted = ShiftedDestination(cells, myself, cell)) {
            // The path stays filed under the cell asked for, though it leads to the shifted one.
            path = FindPathIn(graph, cells, shifted, myself);
        }
    }
    return paths;
}

bool UnitMovementType::CanMoveToCell(const CellList& cells, Ref<IUnit> myself, Ref<Cell> cell) const {
    // A null entry counts as not fitting. The unit's own cells count as free, so a long unit can
    // advance onto a cell it already holds.
    return cell && std::ranges::all_of(myself->GetCellsToOccupy(cells, cell), [&](const Ref<Cell>& needed) {
               return needed && (!needed->IsTaken() || Contains(myself->OccupiedCells(), needed));
           });
}

Ref<Cell> UnitMovementType::AdjustDestination(const CellList& cells, Ref<IUnit> myself, Ref<Cell> destination) const {
    const int forward = SignOf(myself->Orientation());
    return destination->GetByOffset(cells, {forward, -forward, 0});
}

Ref<Cell> UnitMovementType::ShiftedDestination(const CellList& cells, Ref<IUnit> myself, Ref<Cell> destination) const {
    if (myself->Template()->UnitSize() < 2 || CanMoveToCell(cells, myself, destination)) {
        return nullptr;
    }
    return AdjustDestination(cells, myself, destination);
}

} // namespace Dorevi
