/*
 * Turns a press on a cell's collider into its click event, and offers helpers that work on lists
 * of cells: adding up a path, taking or freeing cells, and finding one by its coordinates.
 */
#include "battle/grid/Cell.h"

#include "engine/input/Input.h"

using namespace Engine;

namespace Dorevi {

void Cell::Describe(Class<Cell>& type) {
    type.Field("OffsetCoord", &Cell::m_OffsetCoord)
        .Field("MovementCost", &Cell::m_MovementCost)
        .Method("ForceClick", &Cell::ForceClick);
}
ENGINE_CLASS(Cell, Component);

std::string Cell::ToString() const {
    return Format("[{0}, {1}]", Column(), Row());
}

void Cell::OnColliderDown() {
    // ForceClick makes no such check itself, so calling it raises CellClicked even while the
    // pointer is over the interface.
    if (!Input::IsPointerOverInterface()) {
        ForceClick();
    }
}

int PathCost(const CellList& path) {
    int cost = 0;
    for (const Ref<Cell>& cell : path) {
        cost += cell->MovementCost();
    }
    return cost;
}

void SetTaken(const CellList& cells, bool taken) {
    for (const Ref<Cell>& cell : cells) {
        if (cell) {
            cell->SetTaken(taken);
        }
    }
}

Ref<Cell> FindCell(const CellList& cells, Vector2 offsetCoord) {
    const auto* found = FindIf(cells, [&](const Ref<Cell>& cell) { return cell->OffsetCoord() == offsetCoord; });
    return found ? *found : nullptr;
}

} // namespace Dorevi
