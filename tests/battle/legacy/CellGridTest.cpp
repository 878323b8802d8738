/*
 * Checks the older grid classes apart from the main battle: generators that lay out cells, simple
 * path searches, a CellGrid that passes the turn between players, and a brain that plays a whole
 * side. Bare cells, a counting player and a generator that hands back given units stand in for the
 * real parts. They are registered with ENGINE_CLASS so that the spawned descriptions can name
 * them.
 */
#include "battle/legacy/CellGrid.h"
#include "battle/BattleTest.h"
#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/legacy/ComponentBrains.h"
#include "battle/legacy/GridGenerators.h"
#include "battle/legacy/SimpleSearches.h"
#include "battle/legacy/Square.h"

using namespace Dorevi;
using namespace Engine;
using Testing::Coordinates;

namespace {

template <class Shape>
struct BareCell : Shape {
    // The three sizes differ so that a position tells which of them a generator used: the square
    // grid puts [1, 1] at (4, 0, 10), from x and z, while the rectangular hexagons climb by 6,
    // three quarters of the 8 in y.
    Vector3 GetCellDimensions() const override { return {4, 8, 10}; }
    void MarkAsReachable() override {}
    void MarkAsPath() override {}
    void MarkAsHighlighted() override {}
    void UnMark() override {}
};
struct BareSquare : BareCell<Square> {};
struct BareHexagon : BareCell<Hexagon> {};
ENGINE_CLASS(BareSquare, Square);
ENGINE_CLASS(BareHexagon, Hexagon);

// Does nothing in its turn but count it, so the test itself decides when the turn ends.
struct CountingPlayer : Player {
    void Play(Ref<CellGrid>) override { ++Plays; }
    int Plays = 0;
};
ENGINE_CLASS(CountingPlayer, Player);

struct GivenUnits : Component, virtual IUnitGenerator {
    void Init(const ICellHolder&) override {}
    UnitList SpawnUnits(const CellList&) override { return Units; }
    UnitList SpawnPlayerUnits(const CellList&, const PlayerSetups&) override { return {}; }
    void DestroyUnit(Ref<IUnit>) override {}
    UnitList Units;
};

class CellGridTest : public Testing::BattleTest {
protected:
    CellList Generate(const std::string& generator, const std::string& settings) {
        return Spawn<ICellGridGenerator>("{" + generator + ": {CellsParent: ., " + settings +
                                         "}, children: {Hex: {BareHexagon: {}}, Box: {BareSquare: {}}}}")
            ->GenerateGrid();
    }
};

TEST_F(CellGridTest, GeneratorsLayOutTheirShapes) {
    const std::tuple<const char*, const char*, const char*, Vector3> cases[] = {
        {"RectangularHexGridGenerator",
         "HexagonPrefab: Hex, Settings: {Width: 2, Height: 2}, GridOffset: [1, 0, 0]",
         "[0, 1] [1, 1] [0, 0] [1, 0]",
         {5, 6, 0}},
        {"HexagonalHexGridGenerator",
         "HexagonPrefab: Hex, Radius: 2",
         "[0, 1] [0, 0] [0, -1] [1, 1] [-1, 1] [1, 0] [-1, 0]",
         {-3, 0, 15}},
        {"TriangularHexGridGenerator",
         "HexagonPrefab: Hex, Side: 3",
         "[0, 2] [0, 1] [0, 0] [1, 2] [1, 1] [2, 1]",
         {6, 0, 10}},
        {"EquilateralHexGridGenerator",
         "HexagonPrefab: Hex, SideA: 2, SideB: 2",
         "[1, 1] [1, 0] [0, 1] [0, 0]",
         {3, 0, 15}},
        {"RectangularSquareGridGenerator",
         "SquarePrefab: Box, Width: 2, Height: 2",
         "[0, 0] [0, 1] [1, 0] [1, 1]",
         {4, 0, 10}},
    };
    for (const auto& [generator, settings, coordinates, lastPosition] : cases) {
        const CellList cells = Generate(generator, settings);
        ASSERT_EQ(Coordinates(cells), coordinates) << generator;
        EXPECT_EQ(cells.back()->GetTransform()->LocalPosition(), lastPosition) << generator;
    }
    // A square is no hexagon, so the generator makes no cells at all and logs one error.
    EXPECT_TRUE(Generate("TriangularHexGridGenerator", "HexagonPrefab: Box, Side: 3").empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CellGridTest, SearchesFindTheWayRoundAWallOfSquares) {
    const CellList cells = Generate("RectangularSquareGridGenerator", "SquarePrefab: Box, Width: 3, Height: 3");
    EXPECT_EQ(Coordinates(cells[4]->GetNeighbours(cells)), "[2, 1] [0, 1] [1, 2] [1, 0]");
    CellGraph edges;
    for (const Ref<Cell>& cell : cells) {
        for (const Ref<Cell>& next : cell->GetNeighbours(cells)) {
            // Cells 3 and 4 are [1, 0] and [1, 1]. No edge leads into them, which makes a wall
            // with its gap at [1, 2].
            if (next != cells[3] && next != cells[4]) {
                edges[cell].push_back({next, 1});
            }
        }
    }
    const auto check = [&](const IPathfinding& search) {
        // The path is listed from the goal back and leaves out the start. A goal inside the wall
        // and a goal equal to the start both give an empty path.
        EXPECT_EQ(Coordinates(search.FindPath(edges, cells[0], cells[6])), "[2, 0] [2, 1] [2, 2] [1, 2] [0, 2] [0, 1]");
        EXPECT_TRUE(search.FindPath(edges, cells[0], cells[4]).empty());
        EXPECT_TRUE(search.FindPath(edges, cells[0], cells[0]).empty());
    };
    check(GreedyBestFirstSearch());
    check(BreadthFirstSearch());

    ListPriorityQueue<char> queue;
    queue.Enqueue('c', 5);
    queue.Enqueue('a', 2);
    queue.Enqueue('b', 2);
    // Here equal priorities keep the order they were added in. The braces matter, because they
    // guarantee that the three calls run from left to right.
    EXPECT_EQ((std::string{queue.Dequeue(), queue.Dequeue(), queue.Dequeue()}), "abc");
}

TEST_F(CellGridTest, SidesTakeTurnsUntilOneIsLeftAndObstaclesTakeCells) {
    Deploy({{.Front = {0, 0}}}, {{.Front = {8, 0}}});
    const Ref<SceneObject> root = Spawn(R"(
CustomObstacleGenerator: {CellGrid: Grid, ObstaclesParent: Rocks}
children:
  Grid: {CellGrid: {PlayersParent: Players}, children: {Only: {transform: {pos: [3, 0]}, BareSquare: {}}}}
  Players: {children: {B: {CountingPlayer: {PlayerNumber: 1}}, A: {CountingPlayer: {}}, C: {CountingPlayer: {PlayerNumber: 2}}}}
  Rocks: {children: {First: {transform: {}}, Second: {transform: {}}}}
)");
    const auto grid = root->GetComponentInChildren<CellGrid>();
    grid->GetSceneObject()->AddComponent<GivenUnits>()->Units = m_Units;
    int endings = 0;
    grid->GameEnded.Subscribe([&] { ++endings; });
    Step(2);
    grid->GameStart();
    Step(2);
    // There is one cell for two rocks: the first is moved onto it and takes it, and the second is
    // removed as nothing is left.
    EXPECT_TRUE(grid->Cells().at(0)->IsTaken());
    EXPECT_EQ(root->GetTransform()->Find("Rocks/First")->LocalPosition(), Vector3(3, 0, 0));
    EXPECT_FALSE(root->GetTransform()->Find("Rocks/Second"));

    // No unit belongs to player 2, so that player must be passed over.
    m_Units[0]->SetPlayerNumber(0);
    m_Units[1]->SetPlayerNumber(1);
    grid->EndTurn();
    grid->EndTurn();
    // The event is raised by hand, as no blow is struck here. It leaves side 0 alone on the grid,
    // so the last EndTurn must not start another turn.
    m_Units[1]->UnitDestroyed.Raise(m_Units[1], {});
    grid->EndTurn();
    const auto players = root->GetComponentsInChildren<CountingPlayer>();
    // The players come in the order of the scene, B, A, C, and not of their numbers. A plays at
    // the start and again after B.
    EXPECT_EQ(std::tuple(players[1]->Plays, players[0]->Plays, players[2]->Plays, endings), std::tuple(2, 1, 0, 1));
}

TEST_F(CellGridTest, TheNaiveBrainMovesAndStrikesWithAllItsUnitsInEveryTurn) {
    Deploy({{.Front = {5, 3}}, {.Front = {0, 0}}}, {{.Front = {8, 3}}});
    const auto brain = Spawn<NaiveAiPlayerBrain>("NaiveAiPlayerBrain: {PlayerNumber: 0}");
    int turns = 0;
    m_Machine->TurnEnded.Subscribe([&] { ++turns; });
    for (const int turn : {1, 2}) {
        // No game is running, so the points for each turn have to be filled here.
        std::ranges::for_each(m_Units, &IUnit::OnTurnStart);
        // The task is done at once although the units are still acting, so the end of the turn is
        // awaited through its event.
        EXPECT_TRUE(brain->PlayAsync(m_Machine).IsDone());
        ASSERT_TRUE(RunUntil([&] { return turns == turn; }));
        // The near unit strikes for 10 in each turn, while the far one uses up its three steps and
        // is not yet close enough to add a blow.
        EXPECT_EQ(m_Units[2]->CurrentHealth(), 100 - 10 * turn);
        EXPECT_EQ(m_Units[1]->FrontCell()->GetDistance(At(0, 0)), 3 * turn);
    }
}

} // namespace
