/*
 * Walks an agent over small maps drawn as rows of text and checks where it ends, how long it takes
 * and what blocks it. Build lays the tiles, the navigation grid over them and a new walker, and
 * has to come before WalkTo, which sends the walker off and runs frames until it reports the end
 * of its path. The tiles are the ground truth for both: the grid gets them as its walkable ground,
 * and WalkTo checks the walker's cell against them on the way.
 */
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/WalkingAgent.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/Tilemap.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class NavigationTest : public Testing::EngineTest {
protected:
    /// Rows from the top, in which '#' is closed. The walker stands in the lower left cell.
    void Build(const std::vector<std::string>& rows) {
        const int width = CountOf(rows[0]), height = CountOf(rows);
        // The map's own data is all 0, which is an empty cell in Tiled's format; the loop below
        // lays the ground. Braces are doubled because the text goes through Format.
        m_Map = std::make_shared<TiledMap>(Json::Parse(
            Format(R"({{"orientation": "orthogonal", "width": {0}, "height": {1}, "tilewidth": 100, "tileheight": 100,
                        "layers": [{{"type": "tilelayer", "name": "Ground", "data": [{2}]}}]}})",
                   width, height, Join(std::vector<std::string>(width * height, "0"), ","))));
        const Ref<SceneObject> root = SceneObject::Create("Map");
        m_Tiles = root->AddComponent<Tilemap>();
        m_Tiles->SetLayer(m_Map, "Ground");
        for (int index = 0; index < width * height; ++index) {
            if (rows[index / width][index % width] != '#') {
                // Rows count from the top but cells from the bottom: in three rows, the first row
                // is y = 2.
                m_Tiles->SetTile({index % width, height - 1 - index / width}, {m_Grass});
            }
        }
        // The references are set through reflection by field name, so renaming a field breaks this
        // at run time and not when compiling.
        const Ref<NavigationGrid> grid = root->AddComponent<NavigationGrid>();
        *grid->GetClass()->FindField("Walkable")->In<Ref<Tilemap>>(*grid) = m_Tiles;
        m_Walker = SceneObject::Create("Walker")->AddComponent<WalkingAgent>();
        *m_Walker->GetClass()->FindField("Grid")->In<Ref<NavigationGrid>>(*m_Walker) = grid;
        m_Walker->GetTransform()->SetPosition({0.5f, 0.5f, 0});
    }

    /// Where the walk ends. It must never leave the open cells.
    Vector2 WalkTo(Vector2 destination) {
        m_Walker->SetDestination({destination, 0});
        EXPECT_TRUE(RunUntil([&] {
            // Checked inside the condition, so that a shortcut across a closed cell fails even if
            // the walk ends in the right place.
            EXPECT_TRUE(m_Tiles->HasTile(m_Tiles->WorldToCell(m_Walker->GetTransform()->Position())));
            return m_Walker->ReachedEndOfPath();
        }));
        return m_Walker->GetTransform()->Position();
    }

    std::shared_ptr<Sprite> m_Grass = Sprite::Create(Texture::Create({1, 1}));
    std::shared_ptr<TiledMap> m_Map;
    Ref<Tilemap> m_Tiles;
    Ref<WalkingAgent> m_Walker;
};

TEST_F(NavigationTest, AWalkEndsAsNearToItsDestinationAsTheGroundAllows) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        Vector2 Destination, End;
    };
    // Open cells that touch only at a corner do not connect, so that walker stays put. Where the
    // destination cannot be reached, the walk ends in the centre of the nearest open cell: 1.5
    // before the closed cell 2, and 2.5 on a map three wide.
    for (const Case& each : std::vector<Case>{{"round a wall", {"...", ".#.", ".#."}, {2.4f, 0.3f}, {2.4f, 0.3f}},
                                              {"not through a corner", {"#.", ".#"}, {1.5f, 1.5f}, {0.5f, 0.5f}},
                                              {"up to the shore", {"..#."}, {3.5f, 0.5f}, {1.5f, 0.5f}},
                                              {"to the edge of the map", {"..."}, {40, 0.5f}, {2.5f, 0.5f}}}) {
        SCOPED_TRACE(each.Name);
        Build(each.Rows);
        EXPECT_EQ(WalkTo(each.Destination), each.End);
    }
}

TEST_F(NavigationTest, OpenGroundIsCrossedInAStraightLineAtItsSpeed) {
    Build({".....", ".....", ".....", "....."});
    const float start = Time::SinceStart();
    WalkTo({4.5f, 3.5f});
    // From (0.5, 0.5) it is 4 across and 3 up, so 5 in a straight line. Steps along sides and
    // diagonals alone would make about 5.24 and miss the tolerance.
    EXPECT_NEAR(Time::SinceStart() - start, 5.0f / 3, 0.02f);
    Step();
    EXPECT_EQ(m_Walker->Velocity(), Vector2());
}

TEST_F(NavigationTest, AnObstacleBlocksWhileSwitchedOffButNotOnceDestroyed) {
    Build({"...."});
    const Ref<SceneObject> troll = SceneObject::Create("Troll", m_Tiles->GetTransform());
    troll->GetTransform()->SetPosition({2.5f, 0.5f, 0});
    troll->AddComponent<NavigationObstacle>();
    troll->SetActive(false);
    // The troll's cell spans 2 to 3, so the walk stops in the centre of the cell before it.
    EXPECT_EQ(WalkTo({3.5f, 0.5f}).x, 1.5f);
    troll->Destroy();
    Step();
    // Goes on from 1.5, where the first walk ended, through the cell that is now free.
    EXPECT_EQ(WalkTo({3.5f, 0.5f}).x, 3.5f);
}

} // namespace
