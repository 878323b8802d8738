#pragma once

#include "battle/grid/Cell.h"

namespace Dorevi {

/// A rectangle of columns and rows, with both corners in it.
struct CellRange {
    static void Describe(Engine::Class<CellRange>& type);

    Engine::Vector2 StartCell;
    Engine::Vector2 EndCell;

    /// In the order of `cells`. With an origin, the rectangle counts from there.
    CellList GetCellsInRange(const CellList& cells, Engine::Ref<Cell> origin = {}) const;
};

struct PlayerRange {
    static void Describe(Engine::Class<PlayerRange>& type);

    int PlayerNumber = 0;
    Dorevi::CellRange CellRange;
};

/// Where each side's stacks may start.
class PlayerRanges final : public Engine::Asset {
public:
    static void Describe(Engine::Class<PlayerRanges>& type);

    std::optional<CellRange> GetRange(int playerNumber) const;

private:
    std::vector<PlayerRange> m_Ranges;
};

} // namespace Dorevi
