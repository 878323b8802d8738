/*
 * Draws one layer of a map from meshes that are kept for short runs of cells, and lets its tiles
 * be changed. Tiles are read from the shared map until the first change copies them into the
 * component, so the map itself stays as loaded. A change drops the mesh of the run it touches, and
 * drawing builds it again once it is in view. Cells are given with the origin included, which
 * IndexOf and RunOf take off again; both expect a cell within the bounds.
 */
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

// Each corner is a share of the sprite, from (0, 0) to (1, 1), that picks both its position and
// its place in the texture. Turning moves only the positions, and the picture turns along.
void AddTile(Mesh& mesh, const Tile& tile, Vector2 center) {
    const Sprite& sprite = *tile.Picture;
    const Rect uv = sprite.UvRect();
    const Vector2 mirror(tile.FlipX ? -1 : 1, tile.FlipY ? -1 : 1);
    const auto corner = [&](Vector2 share) {
        const Vector2 offset = (share - sprite.Pivot()) * sprite.Size() / PixelsPerUnit;
        // Keeps the upper left corner (-0.5, 0.5) in place and sends (-0.5, -0.5) to (0.5, 0.5).
        // Mirroring must follow: done first, a tile with just one flip would come out turned the
        // other way.
        const Vector2 turned = tile.Transposed ? Vector2(-offset.y, -offset.x) : offset;
        return Vertex{{center + turned * mirror, 0}, uv.Min() + uv.Size() * share};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace

// The upper ends are excluded: from origin -2 with size 4, columns -2 to 1 are inside.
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

// The layer is checked before anything is changed, so a throw leaves the tilemap as it was.
// Emptying the changed tiles makes Tiles read from the new map.
void Tilemap::SetLayer(Ref<TiledMap> map, std::string layer) {
    if (!map->FindLayer(layer)) {
        throw ArgumentError(Format("The map has no tile layer \"{0}\".", layer));
    }
    m_Map = std::move(map);
    m_Layer = std::move(layer);
    m_ChangedTiles.clear();
    m_Runs.clear();
    ++m_Revision;
    Scenes::MarkChanged();
}

Vector2Int Tilemap::WorldToCell(Vector3 worldPoint) const {
    const Vector2 cells = Vector2(GetTransform()->ToLocal(worldPoint)) / CellSize();
    // Rounds down rather than toward zero: -0.25 belongs to cell -1, not to cell 0.
    return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

Vector3 Tilemap::CellCenter(Vector2Int cell) const {
    return GetTransform()->ToWorld({(Vector2(cell) + 0.5f) * CellSize(), 0});
}

bool Tilemap::HasTile(Vector2Int cell) const {
    // The fog asks this of every cell whenever its tiles change: the tile is not copied.
    return Bounds().Contains(cell) && Tiles()[IndexOf(cell)].Picture;
}

Tile Tilemap::GetTile(Vector2Int cell) const {
    return Bounds().Contains(cell) ? Tiles()[IndexOf(cell)] : Tile();
}

void Tilemap::SetTile(Vector2Int cell, Tile tile) {
    if (!Bounds().Contains(cell)) {
        return;
    }
    // Empty means that nothing has been changed yet. The whole layer is copied once, and later
    // changes go to that copy.
    if (m_ChangedTiles.empty()) {
        m_ChangedTiles = Tiles();
    }
    m_ChangedTiles[IndexOf(cell)] = std::move(tile);
    ++m_Revision;
    // Before the first drawing there are no runs, and so nothing to drop.
    if (const std::size_t run = RunOf(cell); run < m_Runs.size()) {
        m_Runs[run] = Run();
    }
    Scenes::MarkChanged();
}

void Tilemap::ClearTiles(std::span<const Vector2Int> cells) {
    for (const Vector2Int& cell : cells) {
        SetTile(cell, {});
    }
}

// The revision stays, since the meshes hold no color: DrawRun passes it along as the tint.
void Tilemap::SetColor(Color color) {
    m_Color = color;
    Scenes::MarkChanged();
}

void Tilemap::Draw(Painter& painter) {
    DrawTiles(painter, GetTransform()->LocalToWorld(), true);
}

// KeptTilemaps draws narrow bands with `forgetsUnseen` off, as runs outside a band may still be on
// the screen. It then calls once more for the whole view with it on.
void Tilemap::DrawTiles(Painter& painter, const Matrix& toWorld, bool forgetsUnseen) {
    const CellBounds bounds = Bounds();
    const Vector2 cellSize = CellSize();
    // Rounded up, so that 30 columns make runs of 12, 12 and 6. RunOf must count them in the same
    // way.
    const int runsPerRow = (bounds.Size.x + s_RunLength - 1) / s_RunLength;
    m_Runs.resize(static_cast<std::size_t>(runsPerRow) * bounds.Size.y);
    // From the top down, so that lower rows are drawn later and cover the higher ones.
    for (int row = bounds.Size.y - 1; row >= 0; --row) {
        // A row out of view has no run in view.
        const Vector2 min = Vector2(bounds.Origin + Vector2Int(0, row)) - s_Overhang;
        const Vector2 max = Vector2(bounds.Origin + Vector2Int(bounds.Size.x, row + 1)) + s_Overhang;
        const bool isRowInView = painter.IsInView(Rect::Between(min * cellSize, max * cellSize), toWorld);
        for (int column = 0; column < bounds.Size.x; column += s_RunLength) {
            Run& run = m_Runs[static_cast<std::size_t>(row) * runsPerRow + column / s_RunLength];
            const Vector2Int first = bounds.Origin + Vector2Int(column, row);
            // In a row out of view, DrawRun is not even called, and its built runs are dropped
            // like others out of view.
            if ((!isRowInView ||
                 !DrawRun(painter, toWorld, run, first, std::min(s_RunLength, bounds.Size.x - column))) &&
                run.IsBuilt && forgetsUnseen) {
                run = Run();
            }
        }
    }
}

bool Tilemap::DrawRun(Painter& painter, const Matrix& toWorld, Run& run, Vector2Int first, int length) {
    const Vector2 cellSize = CellSize();
    const Vector2 min = Vector2(first) - s_Overhang, max = Vector2(first + Vector2Int(length, 1)) + s_Overhang;
    if (!painter.IsInView(Rect::Between(min * cellSize, max * cellSize), toWorld)) {
        return false;
    }
    if (!run.IsBuilt) {
        BuildRun(run, first, length);
    }
    Paint paint{.Look = m_Material.Get(), .Tint = m_Color};
    for (const auto& [texture, mesh] : run.Parts) {
        paint.Picture = texture.Get();
        painter.Draw(mesh, toWorld, paint);
    }
    return true;
}

// Expects a run without parts and cells of a single row. A new part begins whenever the texture
// differs from the one before: textures A, A, B, A make three parts, which keeps the order from
// left to right where tiles overlap.
void Tilemap::BuildRun(Run& run, Vector2Int first, int length) const {
    const Vector2 cellSize = CellSize();
    const std::span<const Tile> tiles = std::span(Tiles()).subspan(IndexOf(first), length);
    for (int index = 0; index < length; ++index) {
        if (const Tile& tile = tiles[index]; tile.Picture) {
            if (const Ref<Texture> texture = tile.Picture->GetTexture();
                run.Parts.empty() || run.Parts.back().first.Get() != texture.Get()) {
                run.Parts.emplace_back(texture, Mesh());
            }
            AddTile(run.Parts.back().second, tile, (Vector2(first.x + index, first.y) + 0.5f) * cellSize);
        }
    }
    // Set for a run without tiles too, so that it is not searched again at every drawing.
    run.IsBuilt = true;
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

// In a map 30 cells wide with its origin at (-2, 0), cell (11, 1) is column 13 of row 1, and so
// run 1 * 3 + 1 = 4.
std::size_t Tilemap::RunOf(Vector2Int cell) const {
    const Vector2Int within = cell - m_Origin;
    const int runsPerRow = (m_Map->Size().x + s_RunLength - 1) / s_RunLength;
    return static_cast<std::size_t>(within.y) * runsPerRow + within.x / s_RunLength;
}

std::size_t Tilemap::IndexOf(Vector2Int cell) const {
    return static_cast<std::size_t>(cell.y - m_Origin.y) * m_Map->Size().x + (cell.x - m_Origin.x);
}

} // namespace Engine
