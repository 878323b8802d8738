#pragma once

#include "battle/grid/Hexagon.h"

// Tools that lay a grid out from copies of one cell. Unless said otherwise, it lies in the plane of x and z.

namespace Dorevi {

class GridGenerationSettings;

class ICellGridGenerator : public Engine::Component {
public:
    static void Describe(Engine::Class<ICellGridGenerator>& type);

    /// Empty, with an error, if the template is not the right kind of cell.
    virtual CellList GenerateGrid() = 0;

protected:
    Engine::Ref<Cell> AddCell(const Engine::Ref<Cell>& original, Engine::Vector3 position,
                              Engine::Vector2 offsetCoord) const;

private:
    Engine::Ref<Engine::Transform> m_CellsParent;
};

class HexGridGenerator : public ICellGridGenerator {
public:
    static void Describe(Engine::Class<HexGridGenerator>& type);

    CellList GenerateGrid() final;

protected:
    virtual CellList LayOut(const Engine::Ref<Cell>& hexagon) const = 0;
    virtual HexGridType Layout() const { return HexGridType::odd_q; }

    /// Columns left of the first mirror those on its right.
    Engine::Ref<Cell> AddToColumn(const Engine::Ref<Cell>& hexagon, int column, int place,
                                  Engine::Vector2 offsetCoord) const;

private:
    Engine::Ref<Engine::SceneObject> m_HexagonPrefab;
};

/// Cells of the canvas, in rows.
class RectangularHexGridGenerator final : public HexGridGenerator {
public:
    enum class SpaceType { TwoDimesional, ThreeDimensional };

    static void Describe(Engine::Class<RectangularHexGridGenerator>& type);

    Engine::Vector3 HexPosition(int column, Engine::Vector3 hexSize, int row) const;

private:
    CellList LayOut(const Engine::Ref<Cell>& hexagon) const override;
    HexGridType Layout() const override;

    Engine::Ref<GridGenerationSettings> m_Settings;
    Engine::Vector3 m_GridOffset;
    SpaceType m_SpaceType = SpaceType::TwoDimesional;
};
ENGINE_ENUM(RectangularHexGridGenerator::SpaceType, TwoDimesional, ThreeDimensional);

class HexagonalHexGridGenerator final : public HexGridGenerator {
public:
    static void Describe(Engine::Class<HexagonalHexGridGenerator>& type);

private:
    CellList LayOut(const Engine::Ref<Cell>& hexagon) const override;

    int m_Radius = 0; ///< In cells, with the middle one.
};

class TriangularHexGridGenerator final : public HexGridGenerator {
public:
    static void Describe(Engine::Class<TriangularHexGridGenerator>& type);

private:
    CellList LayOut(const Engine::Ref<Cell>& hexagon) const override;

    int m_Side = 0;
};

/// A parallelogram.
class EquilateralHexGridGenerator final : public HexGridGenerator {
public:
    static void Describe(Engine::Class<EquilateralHexGridGenerator>& type);

private:
    CellList LayOut(const Engine::Ref<Cell>& hexagon) const override;
    HexGridType Layout() const override { return m_SideA % 2 == 0 ? HexGridType::even_q : HexGridType::odd_q; }

    int m_SideA = 0; ///< In columns.
    int m_SideB = 0;
};

class RectangularSquareGridGenerator final : public ICellGridGenerator {
public:
    static void Describe(Engine::Class<RectangularSquareGridGenerator>& type);

    CellList GenerateGrid() override;

private:
    Engine::Ref<Engine::SceneObject> m_SquarePrefab;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Dorevi
