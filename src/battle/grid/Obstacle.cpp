/*
 * Gives obstacles their shape on the grid and their pictures on the field. An Obstacle works out
 * which cells it covers from an origin, either as a rectangle or as a list of offsets. The
 * ObstaclePrefab keeps the cells that it is given, and needs them before StandInRows can spread
 * its pictures over the rows.
 */
#include "battle/grid/Obstacle.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Dorevi {

void ObstaclePrefab::Describe(Class<ObstaclePrefab>& type) {
    type.Required("Images", &ObstaclePrefab::m_Images);
}
ENGINE_CLASS(ObstaclePrefab, Component);

void ObstaclePrefab::SetGraphic(Ref<Sprite> graphic) {
    for (const Ref<Image>& image : m_Images) {
        image->SetSprite(graphic);
    }
}

void Obstacle::Describe(Class<Obstacle>& type) {
    type.Required("GenerationRange", &Obstacle::m_GenerationRange)
        .Field("IsSizeRange", &Obstacle::m_IsSizeRange)
        .Field("Size", &Obstacle::m_Size)
        .Field("ConcreteOcupiedCoordinates", &Obstacle::m_ConcreteOcupiedCoordinates)
        .Required("Prefab", &Obstacle::m_Prefab);
}
ENGINE_CLASS(Obstacle, Asset);

void ObstaclePrefab::StandInRows(const std::function<Ref<Transform>(const Cell& cell)>& rowOf) {
    for (const Ref<Image>& image : m_Images) {
        const Vector3 foot = image->GetTransform()->Position();
        const auto distance = [&](const Ref<Cell>& cell) {
            return glm::distance(cell->GetTransform()->Position(), foot);
        };
        // Of equally near cells the first in the list is chosen. Without occupied cells there is
        // no row to choose, and every picture stays where it is.
        const auto nearest = std::ranges::min_element(m_OccupiedCells, {}, distance);
        if (nearest == m_OccupiedCells.end()) {
            return;
        }
        image->GetTransform()->SetParent(rowOf(**nearest));
        image->GetTransform()->SetAsFirstSibling();
    }
}

void ObstaclePrefab::WhenDestroyed() {
    for (const Ref<Image>& image : m_Images) {
        // Pictures moved into rows are no longer children of this object and would outlive it.
        // Those still beneath it go with it anyway.
        if (image && !image->GetTransform()->IsChildOf(*GetTransform())) {
            image->GetSceneObject()->Destroy();
        }
    }
}

int Obstacle::CellSize() const {
    if (!m_IsSizeRange) {
        // The added 1 is the origin, which the list of offsets leaves out.
        return CountOf(m_ConcreteOcupiedCoordinates) + 1;
    }
    const Vector2Int span = Vector2Int(m_Size.EndCell) - Vector2Int(m_Size.StartCell);
    // Corners (0, 0) and (2, 1) count 2 + 1 + 1 = 4, although they enclose six cells.
    return span.x + span.y + 1;
}

CellList Obstacle::GetOccupiedCells(const CellList& grid, Ref<Cell> origin) const {
    if (m_IsSizeRange) {
        return m_Size.GetCellsInRange(grid, origin);
    }
    // In this form the origin is part of the shape and comes first, so it must exist. A rectangle
    // includes it only if its corners enclose (0, 0).
    CellList cells{origin};
    for (const Vector3& offset : m_ConcreteOcupiedCoordinates) {
        if (const Ref<Cell> cell = origin->GetByOffset(grid, offset)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void ObstacleWithGraphic::Describe(Class<ObstacleWithGraphic>& type) {
    type.Required("Obstacle", &ObstacleWithGraphic::Obstacle).Required("Graphic", &ObstacleWithGraphic::Graphic);
}

} // namespace Dorevi
