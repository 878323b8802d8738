#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/tilemap/TiledMap.h"

#include <span>

namespace Engine {

class Material;
class Texture;

/// A block of cells, from its lower left one.
struct CellBounds {
    Vector2Int Origin;
    Vector2Int Size;

    bool Contains(Vector2Int cell) const;
};

/// One layer of a map, whose tiles can be changed. The lower left corner of cell (0, 0) lies at its object's position.
///
/// A tile is drawn at its sprite's own size with the pivot on the cell's centre, lower rows in front.
class Tilemap final : public Drawable {
public:
    static void Describe(Class<Tilemap>& type);

    const Ref<TiledMap>& Map() const { return m_Map; }
    /// Begins anew with the tiles of that layer. Throws if the map has no such.
    void SetLayer(Ref<TiledMap> map, std::string layer);

    /// The whole map, whichever cells hold tiles.
    CellBounds Bounds() const { return {m_Origin, m_Map ? m_Map->Size() : Vector2Int()}; }
    /// In its own units.
    Vector2 CellSize() const { return m_Map->CellSize(); }
    Vector2Int WorldToCell(Vector3 worldPoint) const;
    Vector3 CellCenter(Vector2Int cell) const;

    // Cells beyond the bounds are empty, and stay so.
    bool HasTile(Vector2Int cell) const;
    Tile GetTile(Vector2Int cell) const;
    void SetTile(Vector2Int cell, Tile tile);
    void ClearTiles(std::span<const Vector2Int> cells);
    /// Grows with each change of the tiles or the layer.
    std::uint64_t Revision() const { return m_Revision; }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);

    void Draw(Painter& painter) override;
    /// As `Draw`, but placed by `toWorld` instead of its transform. What it built for the cells out of view goes only
    /// if `forgetsUnseen`.
    void DrawTiles(Painter& painter, const Matrix& toWorld, bool forgetsUnseen);
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    /// The map's until one is changed.
    const std::vector<Tile>& Tiles() const;
    std::size_t IndexOf(Vector2Int cell) const;
    /// The quads of a run of cells along a row, by texture. Kept while the run is in view and its tiles stay.
    struct Run {
        std::vector<std::pair<Ref<Texture>, Mesh>> Parts;
        bool IsBuilt = false;
    };

    /// Tells whether the run was in view.
    bool DrawRun(Painter& painter, const Matrix& toWorld, Run& run, Vector2Int first, int length);
    void BuildRun(Run& run, Vector2Int first, int length) const;
    std::size_t RunOf(Vector2Int cell) const;

    Ref<TiledMap> m_Map;
    std::string m_Layer;
    Vector2Int m_Origin; ///< The cell that the map's lower left tile takes.
    Color m_Color;
    Ref<Material> m_Material;

    std::vector<Tile> m_ChangedTiles;
    std::uint64_t m_Revision = 0;
    std::vector<Run> m_Runs; ///< Row by row, from the lower left cell.
};

} // namespace Engine
