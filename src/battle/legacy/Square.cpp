/*
 * Works out distances and neighbours of four-sided cells from the difference of their offset
 * coordinates.
 */
#include "battle/legacy/Square.h"

using namespace Engine;

namespace Dorevi {

ENGINE_CLASS(Square, Cell);

int Square::GetDistance(Ref<Cell> other) const {
    // From (1, 1) to (3, 4) the span is 2 and 3, which gives 5.
    const Vector3 span = glm::abs(GetOffset(other));
    return TruncateToInt(span.x + span.y);
}

const CellList& Square::GetNeighbours(const CellList& cells) {
    // The list is built on the first call only. Later calls ignore `cells`, so the first one must
    // pass the whole grid.
    if (!m_Neighbours) {
        m_Neighbours = CellList{GetByOffset(cells, {1, 0, 0}), GetByOffset(cells, {-1, 0, 0}),
                                GetByOffset(cells, {0, 1, 0}), GetByOffset(cells, {0, -1, 0})};
        // Drops the sides on which no cell was found, as at the edge of the grid.
        std::erase_if(*m_Neighbours, std::logical_not());
    }
    return *m_Neighbours;
}

Ref<Cell> Square::GetByOffset(const CellList& cells, Vector3 offset) const {
    return FindCell(cells, OffsetCoord() + Vector2(offset));
}

Vector3 Square::GetOffset(Ref<Cell> offsetCell) const {
    return {OffsetCoord() - offsetCell->OffsetCoord(), 0};
}

} // namespace Dorevi
