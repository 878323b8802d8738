/*
 * Finds a way in two stages. Floor takes a snapshot of the open cells and searches it for the
 * cheapest chain of cells; FindPath then turns the chain into points and drops those that a
 * straight line can skip. The snapshot is built anew for each call, so obstacles that moved count
 * from the next call on.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/tilemap/Tilemap.h"

#include <queue>

namespace Engine {
namespace {

// The diagonals must stay the last four: IsClear uses them as the corners of its square.
constexpr std::array<Vector2Int, 8> s_Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

float Distance(Vector2Int first, Vector2Int second) {
    return glm::distance(Vector2(first), Vector2(second));
}

/// Which cells are open at one moment.
class Floor {
public:
    Floor(const Tilemap& tiles, const std::vector<Ref<NavigationObstacle>>& obstacles)
        : m_Tiles(tiles), m_Bounds(tiles.Bounds()) {
        for (const Ref<NavigationObstacle>& obstacle : obstacles) {
            m_Closed.push_back(tiles.WorldToCell(obstacle->GetTransform()->Position()));
        }
    }

    /// The cells after `start` on the shortest way to the reachable cell that is nearest to `goal`.
    std::vector<Vector2Int> Search(Vector2Int start, Vector2Int goal) const {
        // A start outside the bounds has no index in the arrays below. Whether the start cell is
        // open is not asked, so a way can lead out of a closed cell. The goal may lie anywhere: if
        // it is never reached, the search runs until the frontier is empty and keeps the nearest
        // cell.
        if (!m_Bounds.Contains(start)) {
            return {};
        }
        std::vector<float> costs(m_Bounds.Size.x * m_Bounds.Size.y, INFINITY);
        std::vector<int> previous(costs.size());
        using Visit = std::pair<float, int>;
        // With std::greater the cheapest visit comes out first, so the way to a cell is final once
        // that cell is taken out. A cell may be queued again at a lower cost; its older visit then
        // improves nothing.
        std::priority_queue<Visit, std::vector<Visit>, std::greater<>> frontier;
        frontier.emplace(costs[IndexOf(start)] = 0, IndexOf(start));

        Vector2Int nearest = start;
        while (!frontier.empty() && nearest != goal) {
            const auto [cost, index] = frontier.top();
            frontier.pop();
            const Vector2Int cell = CellAt(index);
            if (Distance(cell, goal) < Distance(nearest, goal)) {
                nearest = cell;
            }
            for (const Vector2Int& step : s_Steps) {
                const float total = cost + Distance({}, step);
                // CanStep goes first, so that costs are looked up only for cells that hold a tile.
                if (CanStep(cell, step) && total < costs[IndexOf(cell + step)]) {
                    frontier.emplace(costs[IndexOf(cell + step)] = total, IndexOf(cell + step));
                    previous[IndexOf(cell + step)] = index;
                }
            }
        }

        std::vector<Vector2Int> way;
        // Follows the links back from the end. The start is left out, so the way is empty if no
        // cell is nearer to the goal.
        for (int index = IndexOf(nearest); index != IndexOf(start); index = previous[index]) {
            way.push_back(CellAt(index));
        }
        std::ranges::reverse(way);
        return way;
    }

    /// Whether a square that reaches `margin` from its centre can slide along the line.
    bool IsClear(Vector3 from, Vector3 to, float margin) const {
        // Samples lie at most one margin apart: a length of 1 with margin 0.3 gives 4 samples,
        // 0.25 apart. The margin must be above 0. The starting point itself is not tested, and
        // equal points count as clear.
        const int samples = CeilToInt(glm::distance(from, to) / margin);
        for (int sample = 1; sample <= samples; ++sample) {
            const Vector3 point = Lerp(from, to, static_cast<float>(sample) / static_cast<float>(samples));
            for (const Vector2Int& corner : std::span(s_Steps).last(4)) {
                if (!IsOpen(m_Tiles.WorldToCell(point + Vector3(Vector2(corner) * margin, 0)))) {
                    return false;
                }
            }
        }
        return true;
    }

    bool IsOpen(Vector2Int cell) const { return m_Tiles.HasTile(cell) && !Contains(m_Closed, cell); }

private:
    bool CanStep(Vector2Int cell, Vector2Int step) const {
        // A diagonal step needs both cells beside it: from (0, 0) to (1, 1), both (1, 0) and (0,
        // 1) must be open.
        const bool isStraight = step.x == 0 || step.y == 0;
        return IsOpen(cell + step) &&
               (isStraight || (IsOpen({cell.x + step.x, cell.y}) && IsOpen({cell.x, cell.y + step.y})));
    }
    int IndexOf(Vector2Int cell) const {
        // Counts row by row from the origin. With origin (-2, -1) and width 5, cell (1, 0) is 1 *
        // 5 + 3 = 8, and CellAt turns 8 back into (1, 0).
        return (cell.y - m_Bounds.Origin.y) * m_Bounds.Size.x + cell.x - m_Bounds.Origin.x;
    }
    Vector2Int CellAt(int index) const {
        return m_Bounds.Origin + Vector2Int(index % m_Bounds.Size.x, index / m_Bounds.Size.x);
    }

    const Tilemap& m_Tiles;
    CellBounds m_Bounds;
    std::vector<Vector2Int> m_Closed;
};

} // namespace

ENGINE_CLASS(NavigationObstacle, Component);

void NavigationGrid::Describe(Class<NavigationGrid>& type) {
    type.Required("Walkable", &NavigationGrid::m_Walkable).Field("Clearance", &NavigationGrid::m_Clearance);
}
ENGINE_CLASS(NavigationGrid, Component);

std::vector<Vector3> NavigationGrid::FindPath(Vector3 from, Vector3 to) const {
    const Floor floor(*m_Walkable, GetComponentsInChildren<NavigationObstacle>(Search::IncludeInactive));
    const Vector2Int start = m_Walkable->WorldToCell(from), goal = m_Walkable->WorldToCell(to);
    // The centre of the start cell makes sure there is at least one stop, which back() below
    // relies on.
    std::vector<Vector3> stops{m_Walkable->CellCenter(start)};
    for (const Vector2Int& cell : floor.Search(start, goal)) {
        stops.push_back(m_Walkable->CellCenter(cell));
    }
    // If the goal's cell was reached, the way ends at the exact point instead of the cell's
    // centre.
    if (m_Walkable->WorldToCell(stops.back()) == goal) {
        stops.back() = to;
    }

    // Leaves out every stop that a straight line can skip.
    const float margin = m_Clearance * m_Walkable->CellSize().x;
    std::vector<Vector3> corners{from};
    for (std::size_t index = 0; index < stops.size(); ++index) {
        // A stop stays if the line from the last corner to the stop after it is blocked. The last
        // stop always stays.
        if (index + 1 == stops.size() || !floor.IsClear(corners.back(), stops[index + 1], margin)) {
            corners.push_back(stops[index]);
        }
    }
    return corners;
}

void NavigationGrid::CheckContent(std::vector<std::string>& problems) const {
    // FindPath makes its margin from this, and IsClear divides by that margin.
    if (m_Clearance <= 0) {
        problems.emplace_back("its Clearance must be above 0");
    }
}

} // namespace Engine
