/*
 * Chooses the start cells for one side's stacks, in the order of the stacks. The default selector
 * draws at random from the free cells in each stack's band of rows. The pattern selector takes the
 * flagged rows of the pattern for that number of stacks, and hands over to the default one if
 * there is none.
 */
#include "battle/grid/spawning/PositionSelectors.h"

#include "battle/grid/UnitGeneratorSettings.h"
#include "battle/units/IUnitStack.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// Those of the cells that lie in the rows of an army slot; all, without a slot or if none does. The first and the last
/// slot get two rows.
CellList GetPossibleCells(const CellList& cells, int rows, int slot, int slotCount) {
    if (slot == IPlayerSetup::NoPosition) {
        return cells;
    }
    const bool isLast = slot == slotCount - 1;
    // With 10 rows and 5 slots each band is 2 high: slot 1 ends at 4 and covers rows 2 and 3, slot
    // 4 covers 8 and 9. The test for 0 slots avoids a division by zero.
    const int height = slot == 0 || isLast ? 2 : slotCount == 0 ? 0 : rows / slotCount;
    const int end = isLast ? rows : (slot + 1) * height;
    const CellList band =
        Filtered(cells, [&](const Ref<Cell>& cell) { return end - height <= cell->Row() && cell->Row() < end; });
    // The caller passes only free cells, so a stack whose band is full falls back to any free
    // cell.
    return band.empty() ? cells : band;
}

} // namespace

int CountRows(const CellList& cells) {
    int rows = 0;
    for (const Ref<Cell>& cell : cells) {
        rows = std::max(rows, cell->Row() + 1);
    }
    return rows;
}

CellList UnitSpawnPositionSelector::GetUnitCells(CellList playerCellRange, const StackList& playerUnits,
                                                 const IPlayerSetup& playerSetup) const {
    // Counted before taken cells are dropped, so the bands do not shift as the range fills up.
    const int rows = CountRows(playerCellRange);
    CellList free = Filtered(playerCellRange, [](const Ref<Cell>& cell) { return !cell->IsTaken(); });
    CellList chosen;
    for (const std::shared_ptr<IUnitStack>& stack : playerUnits) {
        if (free.empty()) {
            throw Error("The deployment range has no free cell left; give the side more cells or fewer stacks.");
        }
        const int slot = playerSetup.GetUnitPosition(*stack->UnitTemplate());
        const CellList possible = GetPossibleCells(free, rows, slot, playerSetup.MaxArmySize());
        chosen.push_back(possible.at(Random::Range(0, CountOf(possible))));
        // Keeps two stacks from getting the same cell.
        RemoveFirst(free, chosen.back());
    }
    return chosen;
}

CellList StaticGenerationUnitPositionSelector::GetUnitCells(CellList playerCellRange, const StackList& playerUnits,
                                                            const IPlayerSetup& playerSetup) const {
    const StartingCells* pattern = FindIf(m_Settings->UnitPositionSettings(), [&](const StartingCells& each) {
        return each.UnitCount == CountOf(playerUnits);
    });
    if (!pattern) {
        return UnitSpawnPositionSelector().GetUnitCells(playerCellRange, playerUnits, playerSetup);
    }
    CellList chosen;
    // Stops once each stack has a row: the flags true, false, true, true for 2 stacks give rows 0
    // and 2.
    for (int row = 0; row < CountOf(pattern->CellOccupation) && chosen.size() < playerUnits.size(); ++row) {
        if (pattern->CellOccupation[row]) {
            const auto* first = FindIf(playerCellRange, [&](const Ref<Cell>& cell) { return cell->Row() == row; });
            if (!first) {
                throw Error(Format("A deployment pattern flags row {0}, which is outside the side's range.", row));
            }
            chosen.push_back(*first);
        }
    }
    return chosen;
}

} // namespace Dorevi
