/*
 * Places a unit on the grid and finds where it can go, with the rules of walking left to its
 * movement type. GetAvailableDestinations fills the path cache, FindPath reads it, and OnUnitMoved
 * empties it once the unit has arrived. A large unit is handled by its front cell, from which the
 * orientation gives the cells behind.
 */
#include "battle/attacks/UnitAttackType.h"
#include "battle/grid/UnitMovementType.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/DoreviUnitBase.h"
#include "battle/units/IUnitAnimator.h"
#include "battle/units/IUnitTemplate.h"

using namespace Engine;

namespace Dorevi {

void DoreviUnitBase::SetUnitOrientation(UnitOrientation orientation) {
    m_Orientation = orientation;
    const bool mirrored = orientation == UnitOrientation::Right;
    UnitGraphicRoot()->SetLocalScale(Vector3(SignOf(orientation), 1, 1));
    if (Kind().UnitSize() > 1) {
        // The pivot lies in the middle of the front cell.
        const float front = mirrored ? 0.25f : 0.75f;
        // OnUnitMoved puts the unit at the position of its front cell, so the pivot has to lie
        // there. Over a width of two cells, 0.25 is the middle of the left one and 0.75 that of
        // the right one.
        GetRect()->SetPivot({front, GetRect()->Pivot().y});
        for (const Ref<RectTransform>& part : m_FrontCellGraphics) {
            part->SetAnchors({front, part->AnchorMin().y}, {front, part->AnchorMax().y});
        }
    }
    Animator()->SetOrienationFlip(mirrored);
}

Ref<Cell> DoreviUnitBase::FrontCell() const {
    Ref<Cell> front;
    for (const Ref<Cell>& cell : m_OccupiedCells) {
        // The sign turns the comparison round: of columns 3 and 4, a sign of 1 picks 4 and a sign
        // of -1 picks 3. Without a cell the result is null.
        if (cell && (!front || (cell->Column() - front->Column()) * SignOf(m_Orientation) > 0)) {
            front = cell;
        }
    }
    return front;
}

void DoreviUnitBase::SetFrontCell(const CellList& grid, Ref<Cell> cell) {
    m_OccupiedCells = GetCellsToOccupy(grid, std::move(cell));
}

CellList DoreviUnitBase::GetCellsToOccupy(const CellList& grid, Ref<Cell> cell) const {
    CellList cells{cell};
    // For a size of 3 and a sign of 1 the offsets are -2 and then -1, so the list holds the front,
    // the farthest and the nearest cell. A size of 1 skips the loop.
    for (int behind = Kind().UnitSize() - 1; behind > 0; --behind) {
        cells.push_back(cell->GetByOffset(grid, Vector3(-behind * SignOf(m_Orientation), 0, 0)));
    }
    return cells;
}

bool DoreviUnitBase::CanMove() {
    return Movement()->CanMove(m_BattleGrid, this);
}

bool DoreviUnitBase::CanPass() {
    return Movement()->CanPass(m_BattleGrid, this);
}

bool DoreviUnitBase::IsCellMovableTo(Ref<Cell> cell) {
    return Movement()->IsCellMovableTo(m_BattleGrid, this, cell);
}

bool DoreviUnitBase::IsCellTraversable(Ref<Cell> cell) {
    return Movement()->IsCellTraversable(m_BattleGrid, this, cell);
}

CellList DoreviUnitBase::GetAvailableDestinations(const CellList& cells) {
    m_CachedPaths.Clear();
    const Ref<Cell> front = FrontCell();
    const auto withinReach = [&](const Ref<Cell>& cell) {
        // A null cell lies off the grid, so a destination where part of the unit would stick out
        // is refused.
        return cell && cell->GetDistance(front) <= m_MovementPoints;
    };

    CellList destinations;
    for (auto& [destination, path] : Movement()->cachePaths(cells, this)) {
        // Cost is checked for the front cell's path, and distance for every cell the unit would
        // cover. With 3 points a path of cost 3 passes and one of 4 does not. The path is moved
        // into the cache last, after its cost was read.
        if (PathCost(path) <= m_MovementPoints && IsCellMovableTo(destination) &&
            std::ranges::all_of(GetCellsToOccupy(cells, destination), withinReach)) {
            destinations.push_back(destination);
            m_CachedPaths[destination] = std::move(path);
        }
    }
    return destinations;
}

CellList DoreviUnitBase::FindPath(Ref<Cell> destination) {
    // Larger units search afresh. So does a single-cell unit whose destination is not cached or
    // has an empty path.
    const CellList* cached = Kind().UnitSize() == 1 ? m_CachedPaths.Find(destination) : nullptr;
    return cached && !cached->empty() ? *cached : Movement()->FindPath(m_BattleGrid->Cells(), destination, this);
}

Task<> DoreviUnitBase::Move(Ref<Cell> destinationCell, CellList path) {
    co_await Movement()->MoveAsync(m_BattleGrid, this, destinationCell, std::move(path));
}

void DoreviUnitBase::OnUnitMoved(Ref<Cell> origin, Ref<Cell> destination, const CellList& path, bool stillMovving) {
    // The occupied cells follow on every report, also in mid-move, while the steps below wait for
    // the arrival.
    SetFrontCell(m_BattleGrid->Cells(), destination);
    if (!stillMovving) {
        m_CachedPaths.Clear(); // They began at the cell that it has left.
        Attack()->UnitMoved(m_BattleGrid, this, path);
        GetTransform()->SetPosition(destination->GetTransform()->Position());
    }
    UnitMoved.Raise(this, {origin, destination, path, stillMovving});
}

} // namespace Dorevi
