/*
 * Converts a cell's offset coordinates to cube coordinates, where steps and distances are plain
 * vector arithmetic, and back again to find cells in a list. Both conversions go through RowShift,
 * which is why they undo each other; a change to one needs the same change in the other.
 */
#include "battle/grid/Hexagon.h"

#include "engine/canvas/Text.h"

#include <cmath>

using namespace Engine;

namespace Dorevi {

namespace {

/// East, then anticlockwise. This order breaks the ties of every path search.
const std::array<Vector3, 6> Directions{{{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

} // namespace

void Hexagon::Describe(Class<Hexagon>& type) {
    type.Field("HexGridType", &Hexagon::m_HexGridType).Field("Text", &Hexagon::m_Text);
}
ENGINE_CLASS(Hexagon, Cell);

std::optional<float> Hexagon::RowShift(float row) const {
    // The absolute value keeps the parity at 0 or 1 for negative rows, which neighbour lookups at
    // the edge produce: in odd_r, row -1 gives (-1 - 1) / 2 = -1, and row 3 gives 1.
    const float parity = std::fmod(std::abs(row), 2.0f);
    switch (m_HexGridType) {
    case HexGridType::even_r:
        return (row + parity) / 2;
    case HexGridType::odd_r:
        return (row - parity) / 2;
    default:
        return std::nullopt;
    }
}

Vector3 Hexagon::CubeCoord() const {
    const Vector2 offset = OffsetCoord();
    const std::optional<float> shift = RowShift(offset.y);
    if (!shift) {
        return {};
    }
    // In odd_r, [4, 3] has a shift of 1 and becomes (3, -6, 3). The three parts add up to 0.
    const float q = offset.x - *shift;
    return {q, -q - offset.y, offset.y};
}

Vector2 Hexagon::CubeToOffsetCoords(Vector3 cube) const {
    const std::optional<float> shift = RowShift(cube.z);
    return shift ? Vector2(cube.x + *shift, cube.z) : Vector2();
}

int Hexagon::GetDistance(Ref<Cell> other) const {
    const Cell* cell = other.Get();
    const Hexagon* hexagon = cell ? cell->AsHexagon() : nullptr;
    if (!hexagon) {
        return 0;
    }
    const Vector3 span = glm::abs(CubeCoord() - hexagon->CubeCoord());
    // One step changes two of the three parts by 1, hence the half: a span of (2, 5, 3) is 5
    // steps.
    return static_cast<int>(span.x + span.y + span.z) / 2;
}

const CellList& Hexagon::GetNeighbours(const CellList& cells) {
    // An empty list differs from none, so a cell without neighbours is not searched again. `cells`
    // matters on the first call only and must be the whole grid by then.
    if (!m_Neighbours) {
        m_Neighbours.emplace();
        for (const Vector3& direction : Directions) {
            if (const Ref<Cell> neighbour = GetByOffset(cells, direction)) {
                m_Neighbours->push_back(neighbour);
            }
        }
    }
    return *m_Neighbours;
}

Ref<Cell> Hexagon::GetByOffset(const CellList& cells, Vector3 offset) const {
    return FindCell(cells, CubeToOffsetCoords(CubeCoord() + offset));
}

Vector3 Hexagon::GetOffset(Ref<Cell> offsetCell) const {
    // The other cell must be a hexagon, as the result of the cast is used unchecked.
    return CubeCoord() - offsetCell.As<Hexagon>()->CubeCoord();
}

void Hexagon::Debug() {
    const Vector3 cube = CubeCoord();
    m_Text->SetText(
        Format("Offset [{0:0},{1:0}] \n Cube:[{2:0},{3:0},{4:0}]", Column(), Row(), cube.x, cube.y, cube.z));
}

} // namespace Dorevi
