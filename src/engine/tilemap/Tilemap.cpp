#include "engine/tilemap/Tilemap.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// So many cells of a row are skipped together when they are out of view.
constexpr int s_RunLength = 12;
/// Cells by which a tile may reach beyond its own without vanishing at the screen's edge.
constexpr float s_Overhang = 2;

void AddTile(Mesh& mesh, const Tile& tile, Vector2 center) {
    const Sprite& sprite = *tile.Picture;
    const Rect uv = sprite.UvRect();
    const Vector2 mirror(tile.FlipX ? -1 : 1, tile.FlipY ? -1 : 1);
    const auto corner = [&](Vector2 share) {
        const Vector2 offset = (share - sprite.Pivot()) * sprite.Size() / PixelsPerUnit;
        const Vector2 turned = tile.Transposed ? Vector2(-offset.y, -offset.x) : offset;
        return Vertex{{center + turned * mirror, 0}, uv.Min() + uv.Size() * share};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace

bool CellBounds::Contains(Vector2Int cell) const {
    return cell.x >= Origin.x && cell.y >= Origin.y && cell.x < Origin.x + Size.x && cell.y < Origin.y + Size.y;
}

void Tilemap::Describe(Class<Tilemap>& type) {
    type.Required("Map", &Tilemap::m_Map)
        .Required("Layer", &Tilemap::m_Layer)
        .Field("Origin", &Tilemap::m_Origin)
        .Field("Color", &Tilemap::m_Color)
        .Field("Material", &Tilemap::m_Material);
}
ENGINE_CLASS(Tilemap, Drawable);

void Tilemap::SetLayer(Ref<TiledMap> map, std::string layer) {
    if (!map->FindLayer(layer)) {
        throw ArgumentError(Format("The map has no tile layer \"{0}\".", layer));
    }
    m_Map = std::move(map);
    m_Layer = std::move(layer);
    m_ChangedTiles.clear();
    Scenes::MarkChanged();
}

Vector2Int Tilemap::WorldToCell(Vector3 worldPoint) const {
    const Vector2 cells = Vector2(GetTransform()->ToLocal(worldPoint)) / CellSize();
    return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

Vector3 Tilemap::CellCenter(Vector2Int cell) const {
    return GetTransform()->ToWorld({(Vector2(cell) + 0.5f) * CellSize(), 0});
}

Tile Tilemap::GetTile(Vector2Int cell) const {
    return Bounds().Contains(cell) ? Tiles()[IndexOf(cell)] : Tile();
}

void Tilemap::SetTile(Vector2Int cell, Tile tile) {
    if (!Bounds().Contains(cell)) {
        return;
    }
    if (m_ChangedTiles.empty()) {
        m_ChangedTiles = Tiles();
    }
    m_ChangedTiles[IndexOf(cell)] = std::move(tile);
    Scenes::MarkChanged();
}

void Tilemap::ClearTiles(std::span<const Vector2Int> cells) {
    for (const Vector2Int& cell : cells) {
        SetTile(cell, {});
    }
}

void Tilemap::SetColor(Color color) {
    m_Color = color;
    Scenes::MarkChanged();
}

void Tilemap::Draw(Painter& painter) {
    const CellBounds bounds = Bounds();
    for (int row = bounds.Size.y - 1; row >= 0; --row) {
        for (int column = 0; column < bounds.Size.x; column += s_RunLength) {
            DrawRun(painter, bounds.Origin + Vector2Int(column, row), std::min(s_RunLength, bounds.Size.x - column));
        }
    }
}

void Tilemap::DrawRun(Painter& painter, Vector2Int first, int length) {
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Vector2 cellSize = CellSize();
    const Vector2 min = Vector2(first) - s_Overhang, max = Vector2(first + Vector2Int(length, 1)) + s_Overhang;
    if (!painter.IsInView(Rect::Between(min * cellSize, max * cellSize), toWorld)) {
        return;
    }
    Paint paint{.Look = m_Material.Get(), .Tint = m_Color};
    const auto flush = [&] {
        painter.Draw(m_Mesh, toWorld, paint);
        m_Mesh.Clear();
    };
    const std::span<const Tile> tiles = std::span(Tiles()).subspan(IndexOf(first), length);
    for (int index = 0; index < length; ++index) {
        if (const Tile& tile = tiles[index]; tile.Picture) {
            if (const Texture* texture = tile.Picture->GetTexture().Get(); texture != paint.Picture) {
                flush();
                paint.Picture = texture;
            }
            AddTile(m_Mesh, tile, (Vector2(first.x + index, first.y) + 0.5f) * cellSize);
        }
    }
    flush();
}

void Tilemap::CheckContent(std::vector<std::string>& problems) const {
    if (m_Map) {
        m_Map->CheckLayer(m_Layer, problems);
    }
}

const std::vector<Tile>& Tilemap::Tiles() const {
    const std::vector<Tile>* tiles = m_ChangedTiles.empty() ? m_Map->FindLayer(m_Layer) : &m_ChangedTiles;
    if (!tiles) {
        throw Error(Format("The map has no tile layer \"{0}\".", m_Layer));
    }
    return *tiles;
}

std::size_t Tilemap::IndexOf(Vector2Int cell) const {
    return static_cast<std::size_t>(cell.y - m_Origin.y) * m_Map->Size().x + (cell.x - m_Origin.x);
}

} // namespace Engine
