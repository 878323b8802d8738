#pragma once

#include "battle/grid/Cell.h"

namespace Dorevi {

/// A step to a neighbour.
struct GraphEdge {
    Engine::Ref<Cell> To;
    int Cost = 0;
};

/// The steps that lead away from each cell, in the order in which searches try them.
using CellGraph = std::unordered_map<Engine::Ref<Cell>, std::vector<GraphEdge>>;

class IPathfinding {
public:
    virtual ~IPathfinding() = default;

    /// A cheapest path; empty if there is none, or if the destination is the origin.
    virtual CellList FindPath(const CellGraph& edges, Engine::Ref<Cell> origin,
                              Engine::Ref<Cell> destination) const = 0;

    static std::span<const GraphEdge> GetNeigbours(const CellGraph& edges, const Engine::Ref<Cell>& node);
};

class DijkstraPathfinding final : public virtual IPathfinding {
public:
    /// A cheapest path to every cell that can be reached, the origin first.
    CellPaths findAllPaths(const CellGraph& edges, Engine::Ref<Cell> origin) const;
    CellList FindPath(const CellGraph& edges, Engine::Ref<Cell> origin, Engine::Ref<Cell> destination) const override;
};

class AStarPathfinding final : public virtual IPathfinding {
public:
    CellList FindPath(const CellGraph& edges, Engine::Ref<Cell> origin, Engine::Ref<Cell> destination) const override;

    static int Heuristic(const Engine::Ref<Cell>& a, const Engine::Ref<Cell>& b);
};

} // namespace Dorevi
