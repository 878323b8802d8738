/*
 * Picks out the cells that lie in a rectangle of offset coordinates, and looks up the rectangle
 * that belongs to a player number.
 */
#include "battle/grid/CellRange.h"

using namespace Engine;

namespace Dorevi {

void CellRange::Describe(Class<CellRange>& type) {
    type.Field("StartCell", &CellRange::StartCell).Field("EndCell", &CellRange::EndCell);
}

CellList CellRange::GetCellsInRange(const CellList& cells, Ref<Cell> origin) const {
    // The corners are relative to the origin and may be negative: with the origin at [3, 2],
    // corners (-1, 0) and (1, 1) select columns 2 to 4 in rows 2 and 3.
    const Vector2 shift = origin ? origin->OffsetCoord() : Vector2();
    return Filtered(cells, [&](const Ref<Cell>& cell) {
        const Vector2 at = cell->OffsetCoord() - shift;
        return StartCell.x <= at.x && at.x <= EndCell.x && StartCell.y <= at.y && at.y <= EndCell.y;
    });
}

void PlayerRange::Describe(Class<PlayerRange>& type) {
    type.Field("PlayerNumber", &PlayerRange::PlayerNumber).Field("CellRange", &PlayerRange::CellRange);
}

void PlayerRanges::Describe(Class<PlayerRanges>& type) {
    type.Field("Ranges", &PlayerRanges::m_Ranges);
}
ENGINE_CLASS(PlayerRanges, Asset);

std::optional<CellRange> PlayerRanges::GetRange(int playerNumber) const {
    // If a number is listed twice, the first entry counts.
    const auto* found = FindIf(m_Ranges, [&](const PlayerRange& range) { return range.PlayerNumber == playerNumber; });
    return found ? std::optional(found->CellRange) : std::nullopt;
}

} // namespace Dorevi
