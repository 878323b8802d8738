/*
 * Puts a battle's units and obstacles on the grid and sorts them under one parent object per row.
 * Init must come first, as it makes the row objects and the position selector that spawning uses.
 * SpawnPlayerUnits releases leftover units, then deploys the setups in turn. Units and obstacles
 * mark their cells as taken, and SpawnObstacles tests that mark. From then on the UnitMoved event
 * brings a unit under its new row, until DestroyUnit unsubscribes it.
 */
#include "battle/grid/spawning/DoreviUnitGeneratorBase.h"

#include "battle/grid/Arenas.h"
#include "battle/grid/Obstacle.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/turns/IPlayerSetup.h"
#include "battle/units/DoreviUnitBase.h"
#include "battle/units/IUnitTemplate.h"

using namespace Engine;

namespace Dorevi {

namespace {

constexpr int ObstacleAttempts = 20;

void PlaceOn(const Ref<Cell>& cell, const Ref<Transform>& object) {
    object->SetLocalScale(1);
    object->SetPosition(cell->GetTransform()->Position());
}

} // namespace

void DoreviUnitGeneratorBase::Describe(Class<DoreviUnitGeneratorBase>& type) {
    type.Required("CanvasParent", &DoreviUnitGeneratorBase::m_CanvasParent)
        .Required("PlayerRanges", &DoreviUnitGeneratorBase::m_PlayerRanges);
}
ENGINE_CLASS(DoreviUnitGeneratorBase, Component);

void DoreviUnitGeneratorBase::Init(const ICellHolder& grid) {
    m_PositionSelector = CreatePositionSelector();
    GenerateCanvasRows(grid.Cells());
}

std::unique_ptr<IUnitSpawnPositionSelector> DoreviUnitGeneratorBase::CreatePositionSelector() const {
    return std::make_unique<UnitSpawnPositionSelector>();
}

void DoreviUnitGeneratorBase::GenerateCanvasRows(const CellList& cells) {
    const int rows = CountRows(cells);
    // An unchanged row count keeps the old objects and what hangs under them; SpawnPlayerUnits
    // clears out the units.
    if (CountOf(m_CanvasRows) == rows) {
        return;
    }
    for (const Ref<Transform>& row : std::exchange(m_CanvasRows, {})) {
        row->GetSceneObject()->Destroy();
    }
    for (int row = 1; row <= rows; ++row) {
        // The index equals the cell's row, while the names count from 1: m_CanvasRows[0] is "Row
        // 1".
        m_CanvasRows.push_back(SceneObject::CreateRect(Format("Row {0}", row), m_CanvasParent)->GetTransform());
    }
}

UnitList DoreviUnitGeneratorBase::SpawnUnits(const CellList&) {
    throw Error("This generator only deploys armies; call SpawnPlayerUnits.");
}

UnitList DoreviUnitGeneratorBase::SpawnPlayerUnits(const CellList& cells, const PlayerSetups& players) {
    for (const Ref<Transform>& row : m_CanvasRows) {
        for (const Ref<IUnit>& leftover : row->GetComponentsInChildren<IUnit>()) {
            DestroyUnit(leftover);
        }
    }
    UnitList units;
    for (const std::shared_ptr<IPlayerSetup>& setup : players) {
        std::ranges::copy(SpawnUnits(cells, *setup), std::back_inserter(units));
    }
    return units;
}

UnitList DoreviUnitGeneratorBase::SpawnUnits(const CellList& cells, const IPlayerSetup& setup) {
    const int side = setup.Player()->PlayerNumber();
    const std::optional<CellRange> range = m_PlayerRanges->GetRange(side);
    if (!range) {
        throw Error(Format("{0} has no deployment range for player {1}.", m_PlayerRanges->AssetName(), side));
    }
    // Empty stacks go before cells are chosen, so they use up no start cell and do not count
    // toward the size of a pattern.
    StackList stacks = Filtered(setup.GetArmy(), [](const auto& stack) { return stack->Count() > 0; });
    SortBy(stacks, [&](const auto& stack) { return setup.GetUnitPosition(*stack->UnitTemplate()); });
    const CellList startCells = m_PositionSelector->GetUnitCells(range->GetCellsInRange(cells), stacks, setup);
    const UnitOrientation orientation = side == 0 ? UnitOrientation::Left : UnitOrientation::Right;

    UnitList units;
    for (const std::shared_ptr<IUnitStack>& stack : stacks) {
        const Ref<Cell> start = startCells.at(units.size());
        const Ref<IUnit> unit = SpawnUnit(m_CanvasRows.at(start->Row()), setup, stack);
        unit->SetUnitOrientation(orientation);
        const bool isLong = stack->UnitTemplate()->UnitSize() > 1;
        // A long unit has its back on the start cell and its front one column ahead: from column 3
        // with a sign of 1, the front is on column 4.
        const Ref<Cell> front =
            isLong ? FindCell(cells, start->OffsetCoord() + Vector2(SignOf(orientation), 0)) : start;
        unit->SetFrontCell(cells, front);
        // Marked before the next side is deployed, as its selector may filter out taken cells.
        SetTaken(unit->OccupiedCells(), true);
        PlaceOn(front, unit->MonoObject()->GetTransform());
        unit->UnitMoved.Subscribe(this, &DoreviUnitGeneratorBase::UnitMoved);
        units.push_back(unit);
    }
    return units;
}

Ref<IUnit> DoreviUnitGeneratorBase::SpawnUnit(Ref<Transform> parent, const IPlayerSetup& setup,
                                              const std::shared_ptr<IUnitStack>& stack) {
    const int side = setup.Player()->PlayerNumber();
    // The preparation refers to locals of this call, so TakeUnit has to run it before returning.
    return TakeUnit(parent, stack->UnitTemplate()->UnitSize(), [&](DoreviUnitBase& unit) {
        unit.GetSceneObject()->SetName(Format("{0} player  {1}", stack->UnitTemplate()->Name(), side));
        // With PersistLoses the unit works on the army's own stack, so its losses stay; otherwise
        // they fall on a copy.
        unit.SetUnit(setup.PersistLoses() ? stack : stack->Clone());
        unit.SetPlayerNumber(side);
        unit.Initialize();
    });
}

void DoreviUnitGeneratorBase::DestroyUnit(Ref<IUnit> unit) {
    // A pooled unit is subscribed anew at each spawn; an old subscription left in place would
    // handle its moves twice.
    unit->UnitMoved.UnsubscribeAll(this);
    Tweens::Kill(unit->MonoObject());
    Tweens::Kill(unit->MonoObject()->GetTransform());
    ReleaseUnit(unit);
}

void DoreviUnitGeneratorBase::UnitMoved(Ref<IUnit> unit, MovementEventArgs move) {
    const Ref<Transform> body = unit->MonoObject()->GetTransform();
    body->SetParent(m_CanvasRows.at(move.DestinationCell->Row()));
    body->SetAsLastSibling();
}

std::vector<Ref<ObstaclePrefab>> DoreviUnitGeneratorBase::SpawnObstacles(const ICellHolder& grid,
                                                                         Ref<ArenaObject> arena) {
    std::vector<Ref<ObstaclePrefab>> placed;
    // The budget counts cells, not pieces: of 5, an obstacle of 2 cells leaves 3, and one of 4
    // cells is then no longer a candidate.
    int budget = arena->NumberOfObstacles;
    // A blocked spot costs an attempt but no budget, so a crowded field ends the loop after 20
    // attempts at the latest.
    for (int attempt = 0; attempt < ObstacleAttempts && budget > 0; ++attempt) {
        const auto candidates = Filtered(
            arena->Obstacles, [&](const ObstacleWithGraphic& each) { return each.Obstacle->CellSize() <= budget; });
        if (candidates.empty()) {
            break;
        }
        const auto& [obstacle, graphic] = candidates.at(Random::Range(0, CountOf(candidates)));
        const CellList origins = obstacle->GenerationRange().GetCellsInRange(grid.Cells());
        const Ref<Cell> origin = origins.at(Random::Range(0, CountOf(origins)));
        const CellList occupied = obstacle->GetOccupiedCells(grid.Cells(), origin);
        if (std::ranges::any_of(occupied, &Cell::IsTaken)) {
            continue;
        }
        SetTaken(occupied, true);
        budget -= obstacle->CellSize();

        const Ref<ObstaclePrefab> object = Instantiate(obstacle->Prefab(), m_CanvasRows.at(origin->Row()));
        object->SetGraphic(graphic);
        object->SetOccupiedCells(occupied);
        PlaceOn(origin, object->GetTransform());
        // The obstacle gets a lookup from cell to row object, as its cells may lie in several
        // rows. The lookup captures this generator and must not be used after it is gone.
        object->StandInRows([this](const Cell& cell) { return m_CanvasRows.at(cell.Row()); });
        placed.push_back(object);
    }
    return placed;
}

} // namespace Dorevi
