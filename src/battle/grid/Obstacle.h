#pragma once

#include "battle/grid/CellRange.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Dorevi {

/// An obstacle's object on the field.
class ObstaclePrefab final : public Engine::Component {
public:
    static void Describe(Engine::Class<ObstaclePrefab>& type);

    /// Shows the picture, once on every cell that the obstacle takes.
    void SetGraphic(Engine::Ref<Engine::Sprite> graphic);
    const std::vector<Engine::Ref<Engine::Image>>& Images() const { return m_Images; }
    /// Moves each picture into the row of the cell that it stands on, ahead of all that stands there already, so that
    /// what stands lower is drawn over it, and what stands higher beneath. They go with the obstacle when it is
    /// destroyed.
    void StandInRows(const std::function<Engine::Ref<Engine::Transform>(const Cell& cell)>& rowOf);
    /// The cells that it blocks.
    const CellList& OccupiedCells() const { return m_OccupiedCells; }
    void SetOccupiedCells(CellList cells) { m_OccupiedCells = std::move(cells); }

private:
    void WhenDestroyed() override;

    std::vector<Engine::Ref<Engine::Image>> m_Images;
    CellList m_OccupiedCells;
};

/// The shape of an obstacle, and where on the field it may lie.
class Obstacle final : public Engine::Asset {
public:
    static void Describe(Engine::Class<Obstacle>& type);

    /// Where its origin may be.
    const CellRange& GenerationRange() const { return m_GenerationRange; }
    const Engine::Ref<ObstaclePrefab>& Prefab() const { return m_Prefab; }

    /// What it takes of an arena's obstacle budget. A rectangle counts the sum of its spans, not its area.
    int CellSize() const;
    /// Without the cells that fall outside the grid.
    CellList GetOccupiedCells(const CellList& grid, Engine::Ref<Cell> origin) const;

private:
    CellRange m_GenerationRange;
    bool m_IsSizeRange = false; ///< Whether `m_Size` gives the shape, rather than the list of offsets.
    CellRange m_Size;
    std::vector<Engine::Vector3> m_ConcreteOcupiedCoordinates; ///< Cube offsets from the origin.
    Engine::Ref<ObstaclePrefab> m_Prefab;
};

/// One entry of an arena's obstacle list.
struct ObstacleWithGraphic {
    static void Describe(Engine::Class<ObstacleWithGraphic>& type);

    Engine::Ref<Dorevi::Obstacle> Obstacle;
    Engine::Ref<Engine::Sprite> Graphic;
};

} // namespace Dorevi
