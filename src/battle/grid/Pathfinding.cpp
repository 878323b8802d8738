/*
 * Finds cheapest paths over a graph of cells. Both strategies run the same PathSearch, which notes
 * for each reached cell where it was entered from and at what cost, and then walks those notes
 * backwards, so paths start with the destination. Dijkstra searches without an estimate; A* adds
 * the steps that remain, to reach the goal sooner.
 */
#include "battle/grid/Pathfinding.h"

#include "battle/grid/PriorityQueue.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// A best-first search from `origin`, until `goal` comes up or every cell is reached. Of several cheapest paths, the
/// one that it finds first stays.
class PathSearch {
public:
    template <class Estimate>
    PathSearch(const CellGraph& edges, const Ref<Cell>& origin, const Ref<Cell>& goal, Estimate remaining)
        : m_Origin(origin), m_Reached{origin}, m_Arrivals{{origin, {}}} {
        HeapPriorityQueue<Ref<Cell>> frontier;
        frontier.Enqueue(origin, 0);
        while (frontier.Count() > 0) {
            const Ref<Cell> current = frontier.Dequeue();
            if (current == goal) {
                break;
            }
            for (const GraphEdge& edge : IPathfinding::GetNeigbours(edges, current)) {
                const int cost = m_Arrivals.at(current).Cost + edge.Cost;
                // A new entry starts with cost 0, so isNew has to be tested first; otherwise the
                // comparison would turn away every newly found cell.
                const auto [known, isNew] = m_Arrivals.try_emplace(edge.To);
                if (isNew) {
                    m_Reached.push_back(edge.To);
                } else if (cost >= known->second.Cost) {
                    // Refusing equal costs keeps the first path found, and stops steps that cost 0
                    // from going round in circles.
                    continue;
                }
                known->second = {current, cost};
                // A cell that gets cheaper is queued again and its older entry stays; when that
                // comes up, its steps bring no improvement and are skipped. A cost of 3 with 2
                // steps left is queued at 5.
                frontier.Enqueue(edge.To, cost + remaining(edge.To));
            }
        }
    }

    /// In the order of their discovery.
    const CellList& Reached() const { return m_Reached; }

    CellList PathTo(Ref<Cell> cell) const {
        CellList path;
        // A cell that was never reached ends the loop at once, as does the origin, so both give an
        // empty path.
        for (; cell != m_Origin && m_Arrivals.contains(cell); cell = m_Arrivals.at(cell).From) {
            path.push_back(cell);
        }
        return path;
    }

private:
    struct Arrival {
        Ref<Cell> From;
        int Cost = 0;
    };

    Ref<Cell> m_Origin;
    CellList m_Reached;
    std::unordered_map<Ref<Cell>, Arrival> m_Arrivals;
};

int NoEstimate(const Ref<Cell>&) {
    return 0;
}

} // namespace

std::span<const GraphEdge> IPathfinding::GetNeigbours(const CellGraph& edges, const Ref<Cell>& node) {
    const auto found = edges.find(node);
    return found == edges.end() ? std::span<const GraphEdge>() : found->second;
}

CellPaths DijkstraPathfinding::findAllPaths(const CellGraph& edges, Ref<Cell> origin) const {
    // No queued cell equals the empty goal, so the search runs until everything within reach is
    // known.
    const PathSearch search(edges, origin, nullptr, NoEstimate);
    CellPaths paths;
    for (const Ref<Cell>& cell : search.Reached()) {
        paths[cell] = search.PathTo(cell);
    }
    return paths;
}

CellList DijkstraPathfinding::FindPath(const CellGraph& edges, Ref<Cell> origin, Ref<Cell> destination) const {
    return PathSearch(edges, origin, destination, NoEstimate).PathTo(destination);
}

CellList AStarPathfinding::FindPath(const CellGraph& edges, Ref<Cell> origin, Ref<Cell> destination) const {
    // Without a destination the estimate would be INT32_MAX, and adding a cost to it would
    // overflow.
    if (!destination) {
        return {};
    }
    return PathSearch(edges, origin, destination, std::bind_front(Heuristic, destination)).PathTo(destination);
}

int AStarPathfinding::Heuristic(const Ref<Cell>& a, const Ref<Cell>& b) {
    // Counts steps, not movement points. Paths are sure to be cheapest only while each step costs
    // at least 1, since the estimate must not exceed the real remaining cost.
    return a && b ? a->GetDistance(b) : INT32_MAX;
}

} // namespace Dorevi
