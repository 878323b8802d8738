/*
 * Turns a Tiled JSON file into a map asset. A source registered at startup answers names under
 * "maps/", and the constructor then checks the map's kind and size, gathers the sprites by tile
 * number and walks the layers, in that order, because cells and markers are decoded with what came
 * before. Rows and y coordinates are turned over on the way, so that tiles and markers count
 * upward from the lower left corner. What does not fit throws FormatError, to which the loader
 * adds the path.
 */
#include "engine/tilemap/TiledMap.h"

#include "engine/render/Sprite.h"

namespace Engine {

ENGINE_CLASS(TiledMap, Asset);

namespace {

// The highest bits of a cell's number turn its tile.
constexpr std::int64_t s_FlipX = 0x8000'0000;
constexpr std::int64_t s_FlipY = 0x4000'0000;
constexpr std::int64_t s_Transposed = 0x2000'0000;
// Masks out the top four bits, so that 0x8000'0005 is tile 5, mirrored.
constexpr std::int64_t s_IdBits = 0x0fff'ffff;

std::shared_ptr<Asset> LoadMap(const std::string& name) {
    const std::string path = name + ".json";
    // With an error code to fill, the file test answers false where it would otherwise throw.
    std::error_code ignored;
    if (!name.starts_with("maps/") || !std::filesystem::is_regular_file(Content::Folder() / path, ignored)) {
        return nullptr;
    }
    try {
        return std::make_shared<TiledMap>(Json::Parse(Content::ReadFile(path)));
    } catch (const FormatError& error) {
        // The errors thrown while building the map do not say which file they are about.
        throw FormatError(Format("content/{0}: {1}", path, error.what()));
    }
}
// Initialising this constant is what registers the loader; its value is not read.
[[maybe_unused]] const bool s_Added = Content::AddSource(&LoadMap);

Ref<Sprite> SpriteOf(const Value& tile) {
    // Every "../" goes, however deep the map lies: "../../tiles/grass.png" gives "tiles/grass"
    // too.
    const std::string name =
        ReplaceAll(std::filesystem::path(tile["image"].AsText()).replace_extension().string(), "../", "");
    const Ref<Sprite> sprite = Content::Find<Sprite>(name);
    if (!sprite) {
        throw FormatError(Format("there is no sprite \"{0}\"", name));
    }
    return sprite;
}

std::string TextOf(const Value& value) {
    return value.IsNull() ? "" : value.AsText();
}

// A null number counts as 0, so a point has no size. A cell size of 0 is then refused by the
// constructor.
Vector2 PairOf(const Value& map, std::string_view first, std::string_view second) {
    const auto number = [&](std::string_view key) { return map[key].IsNull() ? 0 : map[key].AsFloat(); };
    return {number(first), number(second)};
}

} // namespace

TiledMap::TiledMap(const Value& json)
    : m_Size(json["width"].AsInt(), json["height"].AsInt()),
      m_CellSize(PairOf(json, "tilewidth", "tileheight") / PixelsPerUnit) {
    if (json["orientation"] != "orthogonal" || json["infinite"] == true) {
        throw FormatError("expected a finite, orthogonal map");
    }
    if (m_Size.x < 1 || m_Size.y < 1 || m_CellSize.x <= 0 || m_CellSize.y <= 0) {
        throw FormatError("expected a map and cells of some size");
    }
    SpritesById sprites;
    for (const Value& tileSet : json["tilesets"].Items()) {
        // A "source" points to a tile set in another file, and an "image" is one sheet for all
        // tiles. Only a collection gives each tile an image of its own, which SpriteOf needs.
        if (tileSet.Find("source") || tileSet.Find("image")) {
            throw FormatError("expected tile sets that are embedded collections of images");
        }
        for (const Value& tile : tileSet["tiles"].Items()) {
            // Cells name tiles by a number that runs through all sets: id 2 in a set that starts
            // at 5 is tile 7.
            sprites[std::int64_t(tileSet["firstgid"].AsInt()) + tile["id"].AsInt()] = SpriteOf(tile);
        }
    }
    ReadLayers(json["layers"], sprites);
}

void TiledMap::CheckLayer(const std::string& name, std::vector<std::string>& problems) const {
    if (!FindLayer(name)) {
        problems.push_back(Format("{0} has no tile layer \"{1}\"", AssetName(), name));
    }
}

// Groups are flattened by recursion, so a tile layer's name must be unique across all groups, not
// just within its own.
void TiledMap::ReadLayers(const Value& layers, const SpritesById& sprites) {
    for (const Value& layer : layers.Items()) {
        if (layer["type"] == "tilelayer" && !m_Layers.TryAdd(layer["name"].AsText(), ReadTiles(layer, sprites))) {
            throw FormatError(Format("two layers are named \"{0}\"", layer["name"].AsText()));
        }
        for (const Value& object : layer["objects"].Items()) {
            m_Markers.push_back(ReadMarker(object));
        }
        ReadLayers(layer["layers"], sprites);
    }
}

std::vector<Tile> TiledMap::ReadTiles(const Value& layer, const SpritesById& sprites) const {
    const std::vector<Value>& cells = layer["data"].Items();
    // The loops below index the cells without further checks, so the count must match exactly. The
    // product is widened first, lest it overflow an int.
    if (std::ssize(cells) != std::int64_t(m_Size.x) * m_Size.y) {
        throw FormatError(Format("expected a plain list of {0} by {1} numbers in the layer \"{2}\"", m_Size.x, m_Size.y,
                                 layer["name"].AsText()));
    }
    std::vector<Tile> tiles;
    tiles.reserve(cells.size());
    // The file begins with the top row. Of a map of 3 by 2 cells, cells 3 to 5 are read first,
    // then 0 to 2.
    for (int row = m_Size.y - 1; row >= 0; --row) {
        for (int column = 0; column < m_Size.x; ++column) {
            // A number with the highest flag set does not fit a signed 32-bit integer.
            const std::int64_t number = cells[row * m_Size.x + column].AsInt64();
            const auto sprite = sprites.find(number & s_IdBits);
            if (number != 0 && sprite == sprites.end()) {
                throw FormatError(Format("no tile set has the tile {0}", number & s_IdBits));
            }
            // For an empty cell, whose number is 0, the search may have found nothing, so its
            // result is not touched.
            tiles.push_back({number != 0 ? sprite->second : nullptr, (number & s_FlipX) != 0, (number & s_FlipY) != 0,
                             (number & s_Transposed) != 0});
        }
    }
    return tiles;
}

// In a map 10 units high, a rectangle at y 3 with height 2 gets its bottom at 10 - 3 - 2 = 5, a
// tile object at the same place at 7.
TiledMap::Marker TiledMap::ReadMarker(const Value& object) const {
    const Vector2 place = PairOf(object, "x", "y") / PixelsPerUnit;
    const Vector2 size = PairOf(object, "width", "height") / PixelsPerUnit;
    // The file's y points down, to the top of a shape but to the bottom of a tile.
    const float bottom = static_cast<float>(m_Size.y) * m_CellSize.y - place.y - (object.Find("gid") ? 0 : size.y);
    Marker marker{TextOf(object["name"]),
                  TextOf(object[object.Find("class") ? "class" : "type"]),
                  {place.x, bottom, size.x, size.y}};
    for (const Value& property : object["properties"].Items()) {
        marker.Properties.Set(property["name"].AsText(), property["value"]);
    }
    return marker;
}

} // namespace Engine
