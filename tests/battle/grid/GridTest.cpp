/*
 * Checks the battlefield: hexagon coordinates, path finding and movement, the marking states of
 * units, and the placing of armies, units and obstacles. Most tests deploy stacks on the board,
 * give one order or call one generator, and compare the cells involved as text. A cell's taken
 * flag is the state that ties these together: moves and spawners set it, and paths and placements
 * have to respect it. Some tests set the flag by hand to shape the board before they ask for a
 * path or a place.
 */
#include "battle/BattleTest.h"
#include "battle/grid/Arenas.h"
#include "battle/grid/Hexagon.h"
#include "battle/grid/MovementKinds.h"
#include "battle/grid/Obstacle.h"
#include "battle/grid/PriorityQueue.h"
#include "battle/grid/UnitMovementType.h"
#include "battle/grid/UnitState.h"
#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/grid/spawning/PositionSelectors.h"
#include "battle/grid/spawning/RandomUnitGenerator.h"
#include "battle/grid/spawning/UnitGenerators.h"
#include "engine/canvas/Image.h"
#include "profile/army/PlayerSetup.h"
#include "profile/army/UnitArmy.h"
#include "roster/heroes/IPlayerHero.h"

#include <set>

using namespace Dorevi;
using namespace Engine;
using namespace Testing;

namespace {

using GridTest = BattleTest;

TEST_F(GridTest, NeighboursComeInTheOrderOfDirections) {
    const CellList& cells = m_Machine->Cells();
    // The order is right, the two in the row before, left, then the two in the row after. Odd rows
    // sit half a cell further right, so the diagonal neighbours of [1, 1] are in columns 1 and 2
    // and those of [1, 2] in columns 0 and 1. Cells off the board are left out.
    EXPECT_EQ(Coordinates(At(1, 1)->GetNeighbours(cells)), "[2, 1] [2, 0] [1, 0] [0, 1] [1, 2] [2, 2]");
    EXPECT_EQ(Coordinates(At(1, 2)->GetNeighbours(cells)), "[2, 2] [1, 1] [0, 1] [0, 2] [0, 3] [1, 3]");
    EXPECT_EQ(Coordinates(At(0, 0)->GetNeighbours(cells)), "[1, 0] [0, 1]");
    // Six diagonal steps cover the rows and bring three columns with them, which leaves five: 6 +
    // 5.
    EXPECT_EQ(At(0, 0)->GetDistance(At(8, 6)), 11);

    const Ref<Hexagon> even = At(0, 1).As<Hexagon>();
    even->SetGridType(HexGridType::even_r);
    EXPECT_EQ(even->CubeCoord(), Vector3(-1, 0, 1));
    // A negative row is the trap here. Row -1 is odd and shifts by (-1 + 1) / 2 = 0, so x stays 0;
    // a remainder of -1 in place of the parity would make it 1.
    even->SetOffsetCoord({0, -1});
    EXPECT_EQ(even->CubeCoord(), Vector3(0, 1, -1));
}

TEST(HeapPriorityQueueTest, BreaksTiesByItsOwnOrder) {
    HeapPriorityQueue<char> queue;
    for (const char item : std::string("abcde")) {
        queue.Enqueue(item, item == 'c' ? 0 : 1);
    }
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue();
    }
    // Equal priorities do not come out in the order they went in. With c on top the heap is c b a
    // d e; each removal moves the last item to the root, where it stays unless a child is strictly
    // smaller. So e follows c, then d, and then a and b.
    EXPECT_EQ(order, "cedab");
}

TEST_F(GridTest, WalkersGoRoundWhatFlyersCross) {
    Start({{.Front = {2, 2}}, {.Front = {2, 4}, .Kind = "Fly"}}, {{.Front = {3, 2}}, {.Front = {3, 4}}});
    // Paths run from the goal back to the first step, and the cell the unit stands on is not in
    // them.
    EXPECT_EQ(Coordinates(m_Units[0]->FindPath(At(4, 2))), "[4, 2] [3, 3] [2, 3]");
    EXPECT_EQ(Coordinates(m_Units[1]->FindPath(At(4, 4))), "[4, 4] [3, 4]");
    // A flyer may pass over a taken cell but must not land on it.
    EXPECT_FALSE(Contains(m_Units[1]->GetAvailableDestinations(m_Machine->Cells()), At(3, 4)));

    // With all the cells round the goal taken there is no way in, and that gives an empty path
    // rather than one that stops short.
    SetTaken(At(8, 0)->GetNeighbours(m_Machine->Cells()), true);
    EXPECT_TRUE(m_Units[0]->FindPath(At(8, 0)).empty());
}

TEST_F(GridTest, ALongUnitThatDoesNotFitGoesOneColumnFurther) {
    Start({{.Front = {1, 0}, .Movement = 6, .Size = 2}}, {{.Front = {2, 2}}});
    const Unit unit = m_Units[0];
    // With its front on [3, 2] the unit's rear would stand on the enemy at [2, 2], so the front
    // goes on to [4, 2]. The cells it started from must be free again afterwards.
    Await(unit->Move(At(3, 2), unit->FindPath(At(3, 2))));

    EXPECT_EQ(Coordinates(unit->OccupiedCells()), "[4, 2] [3, 2]");
    EXPECT_EQ(Coordinates(Filtered(m_Machine->Cells(), &Cell::IsTaken)), "[2, 2] [3, 2] [4, 2]");
}

TEST_F(GridTest, AWideUnitStandsAcrossItsCellsWithItsCountBelowTheFrontOne) {
    // Facing right on the left, and left on the right; each with a single unit in the next row, below its middle.
    Deploy({{.Front = {2, 2}, .Size = 2}, {.Front = {1, 3}}}, {{.Front = {6, 2}, .Size = 2}, {.Front = {6, 3}}});
    // Indexes 0 and 2 are the wide units, and the one after each is the single unit in the next
    // row. Row 3 is shifted by half a cell, so column 1 there lies at 1.5, midway between columns
    // 1 and 2 of row 2.
    for (const int index : {0, 2}) {
        const Unit unit = m_Units[index];
        const Ref<Transform> body = unit->MonoObject()->GetTransform();
        const float front = unit->FrontCell()->GetTransform()->Position().x;
        const float middle = (unit->OccupiedCells()[0]->GetTransform()->Position().x +
                              unit->OccupiedCells()[1]->GetTransform()->Position().x) /
                             2;
        const float below = m_Units[index + 1]->FrontCell()->GetTransform()->Position().x;
        EXPECT_NEAR(body->Find("Body/Turn/Figure")->Position().x, middle, 0.5f) << unit->Name();
        EXPECT_NEAR(body->Find("Disc")->Position().x, middle, 0.5f) << unit->Name();
        EXPECT_NEAR(body->Find("Count")->Position().x, front, 0.5f) << unit->Name();
        EXPECT_NEAR(body->Find("Health")->Position().x, front, 0.5f) << unit->Name();
        EXPECT_NEAR(below, middle, 0.5f);
    }
}

TEST_F(GridTest, AMoveIsPaidForOrRefused) {
    Start({{.Front = {0, 0}, .Kind = "Ranged"}}, {{.Front = {8, 6}}});
    const Unit unit = m_Units[0];
    // Four steps are more than the three movement points, so the unit stays where it is. Its
    // movement points are not touched, and the two steps below still go through and leave 1.
    Await(unit->Move(At(4, 0), unit->FindPath(At(4, 0))));
    EXPECT_EQ(unit->FrontCell(), At(0, 0));
    EXPECT_EQ(unit->ActionPoints(), 0);

    Await(unit->Move(At(2, 0), unit->FindPath(At(2, 0))));
    EXPECT_EQ(unit->FrontCell(), At(2, 0));
    EXPECT_EQ(unit->MovementPoints(), 1);
}

TEST_F(GridTest, AWalkLastsAsLongAsItsTweenWhenTheBattleSlowsDown) {
    Start({{.Front = {0, 0}, .Movement = 6}}, {{.Front = {8, 6}}});
    const Unit unit = m_Units[0];
    // The walk starts at four times the speed and goes on at normal speed. A length fixed at the
    // start in fast time would run out while the figure is still on its way.
    Time::SetScale(4);
    const Task<> walk = unit->Move(At(6, 0), unit->FindPath(At(6, 0)));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_TRUE(unit->IsMoving());

    Await(walk);
    EXPECT_NEAR(unit->MonoObject()->GetTransform()->Position().x, At(6, 0)->GetTransform()->Position().x, 0.001);
}

TEST_F(GridTest, FinishedAndWaitingUnitsRefuseSomeMarkings) {
    // A refused marking shows in the result: MakeTransition then returns something other than the
    // state it was offered.
    const auto accepts = [](std::shared_ptr<UnitState> current, std::shared_ptr<UnitState> next) {
        return current->MakeTransition(next) == next;
    };
    const auto normal = std::make_shared<UnitStateNormal>(nullptr);
    const auto finished = std::make_shared<UnitStateMarkedAsFinished>(nullptr);
    const auto passed = std::make_shared<UnitStateMarkAsPassed>(nullptr);
    EXPECT_FALSE(accepts(normal, std::make_shared<UnitStateNormal>(nullptr)));
    EXPECT_TRUE(accepts(finished, normal));
    EXPECT_FALSE(accepts(finished, passed));
    EXPECT_FALSE(accepts(passed, normal));
    EXPECT_TRUE(accepts(passed, finished));
}

TEST_F(GridTest, ArmiesStartInTheirPatternAndObstaclesKeepOutOfTheOuterColumns) {
    Deploy({{}, {.Size = 2}}, {{.Front = {1, 1}, .Size = 2}});
    // A restart places the armies by their pattern and not where Deploy put them, so the right
    // unit leaves column 1 for [7, 3] and [8, 3].
    m_Machine->Restart();
    EXPECT_EQ(Coordinates(Filtered(m_Machine->Cells(), &Cell::IsTaken)), "[0, 1] [7, 3] [8, 3] [0, 5] [1, 5]");

    for (const Ref<Obstacle>& obstacle : Content::All<Obstacle>()) {
        for (const Ref<Cell>& origin : obstacle->GenerationRange().GetCellsInRange(m_Machine->Cells())) {
            const CellList taken = obstacle->GetOccupiedCells(m_Machine->Cells(), origin);
            // A shape that stuck out over the edge from some origin would have fewer cells than
            // its size. The range below then returns its input unchanged only if each cell lies in
            // columns 2 to 6.
            EXPECT_EQ(CountOf(taken), obstacle->CellSize());
            EXPECT_EQ((CellRange{{2, 0}, {6, 6}}.GetCellsInRange(taken)), taken) << obstacle->AssetName();
        }
    }
}

TEST_F(GridTest, EachPictureOfAnObstacleIsDrawnInTheRowOfItsCellBeforeTheUnitsThere) {
    AddAssets(R"(Thicket: {class: ArenaObject, Icon: skin/white, MapBackground: skin/white, NumberOfObstacles: 3,
                           Obstacles: [{Obstacle: ObstacleLarge, Graphic: skin/white}]})");
    Deploy({{.Front = {0, 0}}}, {{.Front = {8, 6}}});
    const auto obstacles =
        m_Machine->GetComponent<IObstacleGenerator>()->SpawnObstacles(*m_Machine, Content::Get<ArenaObject>("Thicket"));
    // Three obstacles are asked for, but the arena offers a single one and it is placed once.
    ASSERT_EQ(obstacles.size(), 1U);
    const ObstaclePrefab& obstacle = *obstacles.front();
    // This has to be a copy, because the obstacle that holds the list is destroyed before the last
    // loop reads it.
    const std::vector<Ref<Image>> pictures = obstacle.Images();

    std::set<int> rows;
    for (const Ref<Image>& picture : pictures) {
        const Vector3 foot = picture->GetTransform()->Position();
        // The picture does not say which cell it belongs to, so the nearest occupied cell to its
        // foot decides the row.
        const Ref<Cell> cell = *std::ranges::min_element(obstacle.OccupiedCells(), {}, [&](const Ref<Cell>& each) {
            return glm::distance(each->GetTransform()->Position(), foot);
        });
        rows.insert(cell->Row());
        const Ref<Transform> row = picture->GetTransform()->Parent();
        EXPECT_EQ(row->GetSceneObject()->Name(), Format("Row {0}", cell->Row() + 1));

        // A unit that comes into that row is drawn over it.
        if (const Ref<IUnit> unit = m_Units.front(); unit->FrontCell()->Row() == cell->Row()) {
            // Siblings are drawn in order, so the lower index lies behind.
            EXPECT_LT(picture->GetTransform()->SiblingIndex(), unit->MonoObject()->GetTransform()->SiblingIndex());
        }
    }
    EXPECT_EQ(rows.size(), 2U) << "its picture behind stands in the row above the others";

    // The pictures hang under the rows and not under the obstacle, so they would outlive it if it
    // did not take them along.
    obstacles.front()->GetSceneObject()->Destroy();
    Step();
    for (const Ref<Image>& picture : pictures) {
        EXPECT_FALSE(picture) << "the pictures go with their obstacle";
    }
}

TEST_F(GridTest, OverlappingBandsNeverGiveTwoStacksOneCell) {
    // Gives each stack the slot that follows from its id, with 1001 as the first.
    struct SlottedSetup : BasePlayerSetup<UnitStack> {
        int GetUnitPosition(const IUnitTemplate& unit) const override { return unit.Id() - 1001; }
    } setup;
    setup.SetMaxArmySize(7);
    Deploy(std::vector<Stack>(7), {{}});
    SetTaken(m_Machine->Cells(), false);
    const CellList range = CellRange{{0, 0}, {0, 6}}.GetCellsInRange(m_Machine->Cells());

    // The draw is random, so one lucky result proves little. Seven stacks share seven cells, and a
    // cell used twice would leave another one out and fail the permutation.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const CellList cells =
            UnitSpawnPositionSelector().GetUnitCells(range, m_Players[0]->PlayerHero()->GetArmy(), setup);
        EXPECT_TRUE(std::ranges::is_permutation(cells, range)) << Coordinates(cells);
        EXPECT_LE(cells.front()->Row(), 1);
    }
}

TEST_F(GridTest, ScatteredUnitsTakeFreeCellsOnly) {
    AddAssets("Dummy: {class: UnitTemplate, Type: TypeMelee, Attack: AttackMelee, Defense: DefenseBasic, "
              "Movement: WalkMovement}");
    const auto generator = Spawn<RandomUnitGenerator>(
        "RandomUnitGenerator: {UnitsParent: ., UnitPrefab: battle/units/Unit, Stack: {UnitTemplate: Dummy, Count: 1}, "
        "NumberOfPlayers: 2, UnitsPerPlayer: 2}");
    const CellList& cells = m_Machine->Cells();
    SetTaken(cells, true);
    SetTaken({At(0, 0), At(4, 4), At(8, 2)}, false);

    std::vector<int> sides;
    for (const Unit& unit : generator->SpawnUnits(cells)) {
        sides.push_back(unit->PlayerNumber());
    }
    // Two units for each of two sides are wanted but three cells are free, so the last unit is
    // dropped instead of being put on a taken cell.
    EXPECT_EQ(sides, (std::vector{0, 0, 1}));
    EXPECT_TRUE(std::ranges::all_of(cells, &Cell::IsTaken));
}

TEST_F(GridTest, PlainTemplatesHaveASpawnerAndUnitsOfTheirOwn) {
    AddAssets("Rat: {class: UnitTemplate, Type: TypeMelee, Attack: AttackMelee, Defense: DefenseBasic, "
              "Movement: WalkMovement, Stats: {Health: 7, AttackRange: 1}}");
    const auto generator = Spawn<DoreviUnitGenerator>(R"(
DoreviUnitGenerator: {CanvasParent: ., PlayerRanges: DeploymentRanges, UnitPool: .}
DoreviUnitPool: {Prefab: Plain, InitPoolSize: 1}
children:
  Plain:
    active: false
    rect: {size: 100}
    DoreviUnit: {PlayerColors: SideColors, TargetGraphic: Figure, TargetGraphicsSource: TargetMarks, UnitGraphicRoot: .,
                 UnitImage: Figure, Animators: UnitAnimators, StackCount: Count, HealthImage: Figure}
    UnitAnimator: {Animator: .}
    Animator: {Controller: WalkerAnimator}
    children: {Figure: {rect: {}, Image: {}}, Count: {rect: {}, Text: {}}}
)");
    Step();
    const auto rats = std::make_shared<UnitStack>(Content::Get<UnitTemplate>("Rat"), 5);
    const auto side = std::make_shared<DoreviPlayerSetup>();
    side->SetUnits(std::make_shared<UnitArmy>(std::vector{rats}));
    side->SetPlayer(std::make_shared<DoreviPlayer>(std::make_shared<DoreviHumanPlayerBrain>()));
    generator->Init(*m_Machine);

    const Unit unit = generator->SpawnPlayerUnits(m_Machine->Cells(), {side}).at(0);
    unit->Initialise(m_Machine);
    unit->Die(2);
    EXPECT_EQ(unit->FrontCell()->Column(), 0);
    EXPECT_EQ(unit->CurrentHealth(), 7);
    // The unit counts its own losses; the stack it was made from keeps its 5, and that is what the
    // next spawn starts from.
    EXPECT_EQ(std::pair(unit->UnitStackCount(), rats->Count()), std::pair(3, 5));

    // What is left on the field is cleared, and serves again.
    EXPECT_EQ(generator->SpawnPlayerUnits(m_Machine->Cells(), {side}), UnitList{unit});
    EXPECT_NO_THROW(unit->Initialise(m_Machine));
    EXPECT_EQ(unit->UnitStackCount(), 5);
}

TEST_F(GridTest, TheSidewaysDirectionInTheViewTurnsTheWayAndPointsUp) {
    Spawn("tag: MainCamera\nCamera: {OrthographicSize: 540}");
    Deploy({{{4, 3}}}, {});
    const Vector3 from = m_Units[0]->MonoObject()->GetTransform()->Position();
    // The way in world units, and the signs of the sideways direction that each gives.
    const std::pair<Vector2, Vector2> ways[] = {
        {{100, 50}, {-1, 1}}, {{-100, -50}, {-1, 1}}, {{-100, 50}, {1, 1}}, {{100, -50}, {1, 1}}};
    for (const auto& [way, signs] : ways) {
        // Opposite ways share one side. For (100, 50) the perpendicular (-50, 100) already points
        // up; for (-100, -50) it would be (50, -100) and is turned over to give the same signs.
        const Vector2 side = BasicMovement::PerpDirection(m_Units[0], from + Vector3(way, 0));
        EXPECT_EQ(glm::sign(side), signs) << way.x << " " << way.y;
    }
}

} // namespace
