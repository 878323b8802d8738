/*
 * Loads a small Tiled map from a JSON string, puts its Fog layer on Tilemap components and checks
 * cell lookup, editing, drawing and the refusal of bad maps. Layers share one TiledMap, yet an
 * edit to one leaves the others alone. Drawing is judged by the vertices that a Batcher collects
 * in a frame.
 */
#include "engine/render/Sprite.h"
#include "engine/render/batching/Batcher.h"
#include "engine/tilemap/Tilemap.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// With firstgid 5, tile id 1 appears in the data as 6, and 2147483654 is 6 with the top bit set,
// Tiled's horizontal flip. Rows are listed from the top, so tiles stand at cells (0, 1), (1, 0)
// and (2, 0).
constexpr std::string_view s_Map = R"({
    "orientation": "orthogonal", "infinite": false, "width": 3, "height": 2, "tilewidth": 200, "tileheight": 100,
    "tilesets": [{"firstgid": 5, "tiles": [{"id": 1, "image": "../skin/white.png"}]}],
    "layers": [
        {"type": "group", "layers": [{"type": "tilelayer", "name": "Fog", "data": [6, 0, 0, 0, 6, 2147483654]}]},
        {"type": "objectgroup", "objects": [{"name": "Gate", "x": 200, "y": 0, "width": 200, "height": 50,
                                             "properties": [{"name": "Toll", "value": 5}]}]}]})";

class TilemapTest : public Testing::ContentTest {
protected:
    Ref<Tilemap> AddLayer() {
        const Ref<Tilemap> layer = SceneObject::Create("Fog")->AddComponent<Tilemap>();
        layer->SetLayer(m_Map, "Fog");
        return layer;
    }

    /// How many tiles of the layer a frame draws now.
    std::size_t DrawnTiles(Tilemap& layer) {
        m_Batcher.Begin(Matrix(1));
        layer.Draw(m_Batcher);
        return m_Batcher.Result().Vertices.size() / 4;
    }

    Batcher m_Batcher;
    std::shared_ptr<TiledMap> m_Map = std::make_shared<TiledMap>(Json::Parse(s_Map));
};

TEST_F(TilemapTest, ReadsRowsAndMarkersFromTheBottomUp) {
    const Ref<Tilemap> fog = AddLayer();
    EXPECT_TRUE(fog->HasTile({0, 1}));
    EXPECT_FALSE(fog->HasTile({0, 0}));
    EXPECT_TRUE(fog->GetTile({2, 0}).FlipX);
    // At 100 pixels to a unit the map is 2 units high, so a marker 50 pixels high at the top spans
    // 1.5 to 2.
    EXPECT_EQ(m_Map->Markers().at(0).Area, (Rect{2, 1.5f, 2, 0.5f}));
    EXPECT_EQ(m_Map->Markers().at(0).Properties["Toll"].AsInt(), 5);

    fog->GetTransform()->SetPosition({10, 0, 0});
    // Local x 2.3 over a cell width of 2 gives column 1; -0.2 rounds down to row -1, not towards
    // zero.
    EXPECT_EQ(fog->WorldToCell({12.3f, -0.2f, 0}), Vector2Int(1, -1));
    EXPECT_EQ(fog->CellCenter({1, -1}), Vector3(13, -0.5f, 0));
}

TEST_F(TilemapTest, ClearingKeepsTheBoundsAndOtherCopies) {
    const Ref<Tilemap> fog = AddLayer(), other = AddLayer();
    // The last two cells lie outside the map and must be ignored; of the three tiles only (1, 0)
    // is left.
    fog->ClearTiles(std::vector<Vector2Int>{{0, 1}, {2, 0}, {-1, 0}, {3, 5}});
    EXPECT_EQ(fog->Bounds().Size, Vector2Int(3, 2));
    EXPECT_TRUE(other->HasTile({0, 1}));

    EXPECT_EQ(DrawnTiles(*fog), 1u);
    fog->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(DrawnTiles(*fog), 0u);
}

TEST_F(TilemapTest, DrawsTilesChangedAfterTheyWereLastDrawn) {
    const Ref<Tilemap> fog = AddLayer();
    EXPECT_EQ(DrawnTiles(*fog), 3u);
    fog->SetTile({1, 1}, fog->GetTile({0, 1}));
    EXPECT_EQ(DrawnTiles(*fog), 4u);
    fog->ClearTiles(std::vector<Vector2Int>{{0, 1}, {2, 0}});
    EXPECT_EQ(DrawnTiles(*fog), 2u);
    // Out of view and back, and a fresh start from the map.
    fog->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(DrawnTiles(*fog), 0u);
    fog->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(DrawnTiles(*fog), 2u);
    fog->SetLayer(m_Map, "Fog");
    EXPECT_EQ(DrawnTiles(*fog), 3u);
}

TEST_F(TilemapTest, RefusesMapsThatItCannotShow) {
    // In order: a wrong orientation, an absent image, five entries for six cells, a number without
    // a tile, a tileset kept elsewhere and a negative width.
    for (const auto& [from, to] : {std::pair("orthogonal", "isometric"),
                                   {"skin/white", "skin/none"},
                                   {"[6, 0,", "[6,"},
                                   {"[6, 0,", "[9, 0,"},
                                   {"\"tiles\"", "\"source\""},
                                   {"\"width\": 3", "\"width\": -3"}}) {
        EXPECT_THROW(TiledMap(Json::Parse(ReplaceAll(s_Map, from, to))), FormatError) << to;
    }
}

} // namespace
