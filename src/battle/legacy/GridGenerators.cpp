/*
 * Builds grids by copying one template cell, giving each copy a position and an offset coordinate.
 * For hexagons, `GenerateGrid` checks the template, lets the subclass lay out its shape through
 * `LayOut`, and then marks every cell with the subclass's `Layout`. Position and coordinate are
 * computed separately, so a change to one must be matched in the other and in the grid type.
 * Nothing here removes cells from an earlier run.
 */
#include "battle/legacy/GridGenerators.h"

#include "battle/grid/GridGenerationSettings.h"
#include "battle/legacy/Square.h"

using namespace Engine;

namespace Dorevi {

void ICellGridGenerator::Describe(Class<ICellGridGenerator>& type) {
    type.Required("CellsParent", &ICellGridGenerator::m_CellsParent)
        .Method("GenerateGrid", &ICellGridGenerator::GenerateGrid);
}
ENGINE_CLASS(ICellGridGenerator, Component);

// The position is local to `m_CellsParent`, and the movement cost of 1 replaces whatever the
// original had.
Ref<Cell> ICellGridGenerator::AddCell(const Ref<Cell>& original, Vector3 position, Vector2 offsetCoord) const {
    const Ref<Cell> cell = Instantiate(original, m_CellsParent);
    cell->GetTransform()->SetLocalPosition(position);
    cell->SetOffsetCoord(offsetCoord);
    cell->SetMovementCost(1);
    return cell;
}

void HexGridGenerator::Describe(Class<HexGridGenerator>& type) {
    type.Required("HexagonPrefab", &HexGridGenerator::m_HexagonPrefab);
}
ENGINE_CLASS(HexGridGenerator, ICellGridGenerator);

CellList HexGridGenerator::GenerateGrid() {
    const Ref<Cell> hexagon = m_HexagonPrefab->GetComponent<Hexagon>();
    if (!hexagon) {
        Console::Error("Invalid hexagon prefab provided");
        return {};
    }
    const CellList cells = LayOut(hexagon);
    for (const Ref<Cell>& cell : cells) {
        cell.As<Hexagon>()->SetGridType(Layout());
    }
    return cells;
}

Ref<Cell> HexGridGenerator::AddToColumn(const Ref<Cell>& hexagon, int column, int place, Vector2 offsetCoord) const {
    // Flat-topped columns overlap by a quarter of their width, and each step away from the middle
    // shifts a column by half a cell. Column 2, place 1 gives (1.5, 0, 2) cell sizes and column -2
    // gives (-1.5, 0, 2), as the shift uses the absolute value.
    const Vector3 steps(0.75 * column, 0, place + 0.5 * std::abs(column));
    return AddCell(hexagon, steps * hexagon->GetCellDimensions(), offsetCoord);
}

void RectangularHexGridGenerator::Describe(Class<RectangularHexGridGenerator>& type) {
    type.Required("Settings", &RectangularHexGridGenerator::m_Settings)
        .Field("GridOffset", &RectangularHexGridGenerator::m_GridOffset)
        .Field("SpaceType", &RectangularHexGridGenerator::m_SpaceType);
}
ENGINE_CLASS(RectangularHexGridGenerator, HexGridGenerator);

Vector3 RectangularHexGridGenerator::HexPosition(int column, Vector3 hexSize, int row) const {
    // In three dimensions odd columns are shifted by half a cell along z; otherwise even rows are
    // shifted by half a cell to the left, in x and y. Column 3, row 2 gives (2.25, 0, 2.5) in the
    // first case and (2.5, 1.5, 0) in the second.
    return hexSize * (m_SpaceType == SpaceType::ThreeDimensional
                          ? Vector3(0.75 * column, 0, row + (column % 2 == 0 ? 0 : 0.5))
                          : Vector3(column - (row % 2 == 0 ? 0.5 : 0), 0.75 * row, 0));
}

HexGridType RectangularHexGridGenerator::Layout() const {
    return m_Settings->Width() % 2 == 0 ? HexGridType::even_r : HexGridType::odd_r;
}

CellList RectangularHexGridGenerator::LayOut(const Ref<Cell>& hexagon) const {
    CellList cells;
    for (int row = 0; row < m_Settings->Height(); ++row) {
        for (int column = 0; column < m_Settings->Width(); ++column) {
            const Vector3 position = HexPosition(column, hexagon->GetCellDimensions(), row) + m_GridOffset;
            // Coordinates count rows from the far end: with a height of 5, row 0 gets 4 and row 4
            // gets 0.
            cells.push_back(AddCell(hexagon, position, {column, m_Settings->Height() - 1 - row}));
            if (const Ref<RectTransform> rect = cells.back()->GetRect()) {
                // For a cell on a canvas, this comes after the local position set in `AddCell` and
                // so has the last word.
                rect->SetAnchoredPosition(position);
            }
        }
    }
    return cells;
}

void HexagonalHexGridGenerator::Describe(Class<HexagonalHexGridGenerator>& type) {
    type.Field("Radius", &HexagonalHexGridGenerator::m_Radius);
}
ENGINE_CLASS(HexagonalHexGridGenerator, HexGridGenerator);

CellList HexagonalHexGridGenerator::LayOut(const Ref<Cell>& hexagon) const {
    CellList cells;
    for (int column = 0; column < m_Radius; ++column) {
        // Each column outwards is one cell shorter. A radius of 3 gives 5 cells in the middle,
        // then 4 and 3 on either side, 19 in all.
        for (int place = 0; place < 2 * m_Radius - 1 - column; ++place) {
            // Two columns outwards shift the positions by a whole cell, which `column / 2` takes
            // off the row again. For radius 3, column 0 runs from 2 to -2 and column 2 from 1 to
            // -1.
            const int row = m_Radius - 1 - column / 2 - place;
            cells.push_back(AddToColumn(hexagon, column, place, {column, row}));
            // The middle column is its own mirror image and would otherwise be laid twice.
            if (column > 0) {
                cells.push_back(AddToColumn(hexagon, -column, place, {-column, row}));
            }
        }
    }
    return cells;
}

void TriangularHexGridGenerator::Describe(Class<TriangularHexGridGenerator>& type) {
    type.Field("Side", &TriangularHexGridGenerator::m_Side);
}
ENGINE_CLASS(TriangularHexGridGenerator, HexGridGenerator);

CellList TriangularHexGridGenerator::LayOut(const Ref<Cell>& hexagon) const {
    CellList cells;
    for (int column = 0; column < m_Side; ++column) {
        // Columns shrink by one down to a single cell: a side of 3 gives 3, 2 and 1. A side of 0
        // gives an empty grid.
        for (int place = 0; place < m_Side - column; ++place) {
            cells.push_back(AddToColumn(hexagon, column, place, {column, m_Side - 1 - column / 2 - place}));
        }
    }
    return cells;
}

void EquilateralHexGridGenerator::Describe(Class<EquilateralHexGridGenerator>& type) {
    type.Field("SideA", &EquilateralHexGridGenerator::m_SideA).Field("SideB", &EquilateralHexGridGenerator::m_SideB);
}
ENGINE_CLASS(EquilateralHexGridGenerator, HexGridGenerator);

CellList EquilateralHexGridGenerator::LayOut(const Ref<Cell>& hexagon) const {
    CellList cells;
    for (int column = 0; column < m_SideA; ++column) {
        for (int place = 0; place < m_SideB; ++place) {
            // Column coordinates run against the positions: with 4 columns, position 0 gets 3. An
            // even `m_SideA` thereby swaps odd and even columns, which is why `Layout` then
            // answers `even_q`. Rows can be negative: with sides 4 and 2, the last cell gets 2 - 1
            // - 1 - 1 = -1.
            cells.push_back(
                AddToColumn(hexagon, column, place, {m_SideA - 1 - column, m_SideB - 1 - column / 2 - place}));
        }
    }
    return cells;
}

void RectangularSquareGridGenerator::Describe(Class<RectangularSquareGridGenerator>& type) {
    type.Required("SquarePrefab", &RectangularSquareGridGenerator::m_SquarePrefab)
        .Field("Width", &RectangularSquareGridGenerator::m_Width)
        .Field("Height", &RectangularSquareGridGenerator::m_Height);
}
ENGINE_CLASS(RectangularSquareGridGenerator, ICellGridGenerator);

CellList RectangularSquareGridGenerator::GenerateGrid() {
    const Ref<Cell> square = m_SquarePrefab->GetComponent<Square>();
    if (!square) {
        Console::Error("Invalid square cell prefab provided");
        return {};
    }
    CellList cells;
    for (int column = 0; column < m_Width; ++column) {
        for (int row = 0; row < m_Height; ++row) {
            // Unlike in the hexagon grids, coordinates here equal the steps: column 2, row 3 lies
            // 2 widths along x and 3 depths along z.
            cells.push_back(AddCell(square, Vector3(column, 0, row) * square->GetCellDimensions(), {column, row}));
        }
    }
    return cells;
}

} // namespace Dorevi
