/*
 * Decides where walking, flying and shooting units may go, and carries out their moves. MoveAsync
 * completes a missing path, charges its cost and moves the unit's claim on the grid before
 * anything is seen; Move then plays the picture that Animate builds and reports the arrival. Paths
 * come in with the destination first, and Move turns them round, so Animate and FinishedMove see
 * them in walking order. Flying replaces the traversal rule and the picture, while ranged movement
 * only adds a price in action points.
 */
#include "battle/grid/MovementKinds.h"

#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/IUnit.h"
#include "battle/units/IUnitAnimator.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/render/Camera.h"
#include "framework/logging/Log.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// Seconds for which a unit stands still after a move.
constexpr float ArrivalPause = 0.2f;
/// Seconds that a flight takes on top of its distance, to rise and to land.
constexpr float TakeOffAndLanding = 0.5f;
// Divides the distance of a flight, so that m_MovementSpeed is the time for each such stretch.
constexpr float PixelsPerFlightUnit = 100;

/// Where the cell lies in the space of the unit's parent.
Vector3 PlaceOn(const Ref<Cell>& cell, const Ref<Transform>& body) {
    return body->Parent()->ToLocal(cell->GetTransform()->Position());
}

} // namespace

ENGINE_CLASS(BasicMovement, UnitMovementType);
ENGINE_CLASS(FlyingMovement, BasicMovement);
ENGINE_CLASS(RangedMovement, BasicMovement);

// Asks only whether the points would pay for one step; taken neighbours count too, and room is a
// matter for IsCellMovableTo. Without points, not even a neighbour that costs 0 will do.
bool BasicMovement::CanMove(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself) const {
    const int points = myself->MovementPoints();
    return points > 0 && std::ranges::any_of(myself->FrontCell()->GetNeighbours(battleGrid->Cells()),
                                             [&](const Ref<Cell>& cell) { return cell->MovementCost() <= points; });
}

// Passing is open only to a unit that has not spent any movement and has not passed yet, and the
// battle must agree.
bool BasicMovement::CanPass(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself) const {
    return myself->MovementPoints() == myself->UnitStats().Movement && !myself->Passed() &&
           battleGrid->Passable(myself);
}

bool BasicMovement::IsCellMovableTo(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself, Ref<Cell> cell) const {
    // A long unit may cross a cell that it occupies itself, but may not choose it as its
    // destination. This is the one difference from IsCellTraversable.
    const bool underLongUnit = myself->Template()->UnitSize() > 1 && Contains(myself->OccupiedCells(), cell);
    return !underLongUnit && HasRoom(battleGrid->Cells(), myself, cell);
}

bool BasicMovement::IsCellTraversable(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself, Ref<Cell> cell) const {
    return HasRoom(battleGrid->Cells(), myself, cell);
}

bool BasicMovement::HasRoom(const CellList& cells, const Ref<IUnit>& myself, const Ref<Cell>& cell) const {
    if (myself->Template()->UnitSize() < 2) {
        return !cell->IsTaken();
    }
    const CellList needed = myself->GetCellsToOccupy(cells, cell);
    // An empty entry stands for a part of the unit that would have no cell to stand on.
    if (Contains(needed, nullptr)) {
        return false;
    }
    if (CanMoveToCell(cells, myself, cell)) {
        return true;
    }
    // The second try, with the adjusted destination, is made only when the unit would be clear of
    // its present cells.
    const bool overlapsItself = std::ranges::find_first_of(needed, myself->OccupiedCells()) != needed.end();
    return !overlapsItself && CanMoveToCell(cells, myself, AdjustDestination(cells, myself, cell));
}

CellList BasicMovement::FindPathIn(const CellGraph& graph, const CellList& cells, Ref<Cell> destination,
                                   Ref<IUnit> myself) const {
    // The path may therefore end on another cell than the one asked for, and callers must take the
    // real destination from the front of the path.
    const Ref<Cell> shifted = ShiftedDestination(cells, myself, destination);
    return UnitMovementType::FindPathIn(graph, cells, shifted ? shifted : destination, myself);
}

Task<> BasicMovement::MoveAsync(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself, Ref<Cell> destinationCell,
                                CellList path) {
    if (myself->IsMoving() && !IsCellMovableTo(battleGrid, myself, destinationCell)) {
        co_return;
    }
    const CellList& cells = battleGrid->Cells();
    const Ref<Cell> origin = myself->FrontCell();
    // The code below reads path.front(), so an empty path gets one search of its own here. If that
    // fails too, the error is thrown before any points or cells have changed.
    if (path.empty()) {
        path = FindPath(cells, destinationCell, myself);
        if (path.empty()) {
            Log::Error(Format("{0} to {1} original path count 0, path destination {1}, count 0", origin->ToString(),
                              destinationCell->ToString()));
            throw Error(Format("even second attemt to find path to {0} failed", destinationCell->ToString()));
        }
        Log::Error(Format("NOT PROBLEM! Path empty please capture screen, from {0} to {1} original path count 0, "
                          "Alternative path destination {2}, count {3}",
                          origin->ToString(), destinationCell->ToString(), path.front()->ToString(), path.size()));
    }

    // A path is paid for in full or not walked at all: cells that cost 1, 2 and 1 take 4 points,
    // so a unit with 5 keeps 1, and a unit with 3 stays where it is with its points untouched.
    const int cost = PathCost(path);
    if (myself->MovementPoints() < cost) {
        co_return;
    }
    myself->SetMovementPoints(myself->MovementPoints() - cost);
    // The old cells must be freed before the front cell changes and the new ones are taken. The
    // other way round, a long unit that moves by one cell would free a cell that it still stands
    // on.
    SetTaken(myself->OccupiedCells(), false);
    myself->SetFrontCell(cells, path.front());
    SetTaken(myself->OccupiedCells(), true);

    // Without a positive step time there is nothing to animate, and the arrival is reported at
    // once, with the path still in its original order.
    if (m_MovementSpeed > 0) {
        co_await Move(myself, path, true);
    } else {
        myself->OnUnitMoved(origin, path.front(), path, false);
    }
}

Task<> BasicMovement::Move(Ref<IUnit> myself, CellList path, bool triggerFinis) {
    if (path.empty()) {
        throw Error("Want to move on Empty path " + myself->Name());
    }
    myself->SetMoving(true);
    // From here on the first step is at the front and the destination at the back.
    std::ranges::reverse(path);

    // Unlike a wait of the battle, this one keeps step with the tween when the battle's speed changes.
    const Sequence animation = Animate(myself, path);
    // Three steps of 0.4 seconds wait 1.2 + 0.2 = 1.4 seconds. The unit counts as moving until
    // FinishedMove, so the pause is included.
    co_await myself->MonoObject()->WaitSeconds(animation.Duration() + ArrivalPause);
    animation.Complete();
    FinishedMove(myself, path, triggerFinis);
}

void BasicMovement::FinishedMove(const Ref<IUnit>& myself, const CellList& path, bool triggerFinis) {
    myself->SetMoving(false);
    if (triggerFinis) {
        myself->OnUnitMoved(path.front(), path.back(), path, false);
    }
}

Sequence BasicMovement::Animate(Ref<IUnit> myself, const CellList& steps) const {
    const Ref<Transform> body = myself->MonoObject()->GetTransform();
    // Used as seconds per step, so a larger value makes a slower walk. The callbacks copy this
    // local and need no access to the movement object.
    const float stepTime = m_MovementSpeed;
    const Sequence walk = Tweens::NewSequence(myself->MonoObject());
    walk.AppendCallback([=] { myself->Animator()->SetMoving(true, stepTime); });
    for (const Ref<Cell>& cell : steps) {
        // Each goal is computed now, while the sequence is built, in the space of the parent that
        // the unit has at this moment.
        walk.Append(Tweens::LocalMove(body, PlaceOn(cell, body), stepTime).SetEase(m_MovmentAnimationCurve));
        // The last argument is true for reports during a move and false for the final one.
        walk.AppendCallback([=] { myself->OnUnitMoved(myself->FrontCell(), cell, steps, true); });
    }
    return walk.AppendCallback([=] { myself->Animator()->SetMoving(false, stepTime); });
}

Vector2 BasicMovement::PerpDirection(Ref<IUnit> myself, Vector3 destination) {
    const Vector3 way =
        ConvertPosition(destination) - ConvertPosition(myself->MonoObject()->GetTransform()->Position());
    // Either turn gives an upward part equal to the size of way.x: (3, 1) becomes (-1, 3), and
    // (-3, 1) becomes (1, 3). A straight vertical way gives a horizontal result.
    return way.x > 0 ? Vector2(-way.y, way.x) : Vector2(way.y, -way.x);
}

Vector3 BasicMovement::ConvertPosition(Vector3 worldPosition) {
    return Camera::Main()->WorldToViewport(worldPosition);
}

// Only crossing is free. IsCellMovableTo is inherited, so the unit still needs room where it
// lands.
bool FlyingMovement::IsCellTraversable(Ref<ICombatStateMachine>, Ref<IUnit>, Ref<Cell>) const {
    return true;
}

Sequence FlyingMovement::Animate(Ref<IUnit> myself, const CellList& steps) const {
    const Ref<Cell>& destination = steps.back();
    if (steps.front()->Row() < destination->Row()) {
        // Toward the viewer it flies in the destination's row, in front of all that it passes.
        myself->OnUnitMoved(steps.front(), destination, steps, true);
    }
    const Ref<Transform> body = myself->MonoObject()->GetTransform();
    const Vector3 goal = PlaceOn(destination, body);
    // At a speed value of 0.4, a distance of 300 cruises for 1.2 seconds and the whole tween lasts
    // 1.7. The moving animation is switched off at 1.2, which leaves the last half second for
    // landing.
    const float cruise = glm::distance(body->LocalPosition(), goal) / PixelsPerFlightUnit * m_MovementSpeed;
    const Tween line = Tweens::LocalMove(body, goal, cruise + TakeOffAndLanding);
    return Tweens::NewSequence(myself->MonoObject())
        .AppendCallback([=] { myself->Animator()->SetMoving(true, 1); })
        .Append(line.SetEase(m_MovmentAnimationCurve))
        .InsertCallback(cruise, [=] { myself->Animator()->SetMoving(false, 1); });
}

// This is no coroutine: the action points go as soon as it is called, and the caller gets the base
// class's own task.
Task<> RangedMovement::MoveAsync(Ref<ICombatStateMachine> battleGrid, Ref<IUnit> myself, Ref<Cell> destinationCell,
                                 CellList path) {
    if (!path.empty()) {
        myself->SetActionPoints(0);
    }
    return BasicMovement::MoveAsync(battleGrid, myself, destinationCell, std::move(path));
}

} // namespace Dorevi
