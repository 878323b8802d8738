#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Lists.h"
#include "engine/math/Vectors.h"

#include <unordered_map>

namespace Engine {

class Sprite;

/// What a cell shows. It is transposed first and mirrored then.
struct Tile {
    Ref<Sprite> Picture; ///< Empty for no tile.
    bool FlipX = false;
    bool FlipY = false;
    bool Transposed = false; ///< Mirrored about the diagonal from its upper left corner.
};

/// A finite, orthogonal map in Tiled's JSON format: the asset "maps/Vale" is the file `content/maps/Vale.json`.
///
/// Its tile sets are embedded collections of images. A tile's image names its sprite: "../tiles/grass.png" is the
/// sprite "tiles/grass".
class TiledMap final : public Asset {
public:
    /// Something placed on an object layer.
    struct Marker {
        std::string Name;
        std::string Class;
        Rect Area; ///< In units from the map's lower left corner.
        Value Properties = Value::Map();
    };

    /// Throws `FormatError` for a map that is damaged, of another kind, or names an unknown sprite.
    explicit TiledMap(const Value& json);

    /// In cells.
    Vector2Int Size() const { return m_Size; }
    /// In units.
    Vector2 CellSize() const { return m_CellSize; }
    /// Row by row from the bottom one; none if there is no such tile layer.
    const std::vector<Tile>* FindLayer(const std::string& name) const { return m_Layers.Find(name); }
    /// For the content check of whatever names a tile layer.
    void CheckLayer(const std::string& name, std::vector<std::string>& problems) const;
    /// Of all object layers.
    const std::vector<Marker>& Markers() const { return m_Markers; }

private:
    using SpritesById = std::unordered_map<std::int64_t, Ref<Sprite>>;

    void ReadLayers(const Value& layers, const SpritesById& sprites);
    std::vector<Tile> ReadTiles(const Value& layer, const SpritesById& sprites) const;
    Marker ReadMarker(const Value& object) const;

    Vector2Int m_Size;
    Vector2 m_CellSize;
    OrderedMap<std::string, std::vector<Tile>> m_Layers;
    std::vector<Marker> m_Markers;
};

} // namespace Engine
