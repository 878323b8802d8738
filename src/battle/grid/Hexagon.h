#pragma once

#include "battle/grid/Cell.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// Which rows or columns are pushed out by half a cell. Only the two row layouts have a geometry.
enum class HexGridType { even_q, odd_q, even_r, odd_r };
ENGINE_ENUM(HexGridType, even_q, odd_q, even_r, odd_r);

/// The geometry of a six-sided cell. Cube coordinates are (axial column, minus the other two, row).
class Hexagon : public Cell {
public:
    static void Describe(Engine::Class<Hexagon>& type);

    void SetGridType(HexGridType layout) { m_HexGridType = layout; }

    Engine::Vector3 CubeCoord() const;
    Engine::Vector2 CubeToOffsetCoords(Engine::Vector3 cube) const;

    /// 0 to anything that is no hexagon.
    int GetDistance(Engine::Ref<Cell> other) const override;
    const Hexagon* AsHexagon() const override { return this; }
    const CellList& GetNeighbours(const CellList& cells) override;
    Engine::Ref<Cell> GetByOffset(const CellList& cells, Engine::Vector3 offset) const override;
    Engine::Vector3 GetOffset(Engine::Ref<Cell> offsetCell) const override;

    /// Shows its coordinates.
    virtual void Debug();

private:
    /// By how many columns a row's offset coordinates run ahead of its axial ones; none without a geometry.
    std::optional<float> RowShift(float row) const;

    HexGridType m_HexGridType = HexGridType::odd_r;
    Engine::Ref<Engine::Text> m_Text; ///< For `Debug`.
    std::optional<CellList> m_Neighbours;
};

} // namespace Dorevi
