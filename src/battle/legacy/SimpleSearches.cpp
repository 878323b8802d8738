/*
 * Both searches run one shared loop and differ only in the queue and the priority function that
 * they pass in. The loop notes for each cell the one from which it was first reached, and the path
 * is then read back through those links. It therefore begins with the destination and ends with
 * the cell after the origin.
 */
#include "battle/legacy/SimpleSearches.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// Queues each cell once, by the way on which it is first reached.
CellList FindFirstPath(IPriorityQueue<Ref<Cell>>&& frontier, const std::function<int(const Ref<Cell>&)>& priority,
                       const CellGraph& edges, const Ref<Cell>& origin, const Ref<Cell>& destination) {
    std::unordered_map<Ref<Cell>, Ref<Cell>> cameFrom{{origin, nullptr}};
    frontier.Enqueue(origin, 0);
    // Stops once the destination has been reached, without waiting for it to leave the queue.
    while (frontier.Count() > 0 && !cameFrom.contains(destination)) {
        const Ref<Cell> current = frontier.Dequeue();
        for (const GraphEdge& edge : IPathfinding::GetNeigbours(edges, current)) {
            if (cameFrom.emplace(edge.To, current).second) {
                frontier.Enqueue(edge.To, priority(edge.To));
            }
        }
    }
    CellList path;
    // An unreached destination has no link, so the path stays empty, as it does when both ends are
    // the same cell. For a way A, B, C from origin A the result is C, B.
    for (Ref<Cell> cell = destination; cell != origin && cameFrom.contains(cell); cell = cameFrom.at(cell)) {
        path.push_back(cell);
    }
    return path;
}

} // namespace

CellList GreedyBestFirstSearch::FindPath(const CellGraph& edges, Ref<Cell> origin, Ref<Cell> destination) const {
    return FindFirstPath(HeapPriorityQueue<Ref<Cell>>(), std::bind_front(AStarPathfinding::Heuristic, destination),
                         edges, origin, destination);
}

CellList BreadthFirstSearch::FindPath(const CellGraph& edges, Ref<Cell> origin, Ref<Cell> destination) const {
    // With equal priorities the list hands cells out in the order they came, so nearer ones are
    // expanded first. That order is what keeps the steps fewest.
    return FindFirstPath(
        ListPriorityQueue<Ref<Cell>>(), [](const Ref<Cell>&) { return 0; }, edges, origin, destination);
}

} // namespace Dorevi
