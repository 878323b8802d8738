#pragma once

#include "battle/grid/Cell.h"

namespace Dorevi {

/// The geometry of a four-sided cell. Its offsets are columns and rows.
class Square : public Cell {
public:
    /// Without diagonal steps.
    int GetDistance(Engine::Ref<Cell> other) const override;
    /// Right, left, up, down.
    const CellList& GetNeighbours(const CellList& cells) override;
    Engine::Ref<Cell> GetByOffset(const CellList& cells, Engine::Vector3 offset) const override;
    Engine::Vector3 GetOffset(Engine::Ref<Cell> offsetCell) const override;

private:
    std::optional<CellList> m_Neighbours;
};

} // namespace Dorevi
