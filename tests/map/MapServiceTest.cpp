/*
 * Follows maps through the map service: loading, progress and its rewards, clearing, and what is
 * kept in the fog files and the saved record. The tests drive it by direct calls and by events,
 * and collect the events it sends; such a collection is set up before the action and read
 * afterwards. Map ids start at 1 while the lists start at 0, so map 2 is at index 1.
 */
#include "economy/RewardEvents.h"
#include "map/MapDataManager.h"
#include "map/MapTest.h"
#include "map/world/FogFile.h"
#include "platform/storage/Files.h"
#include "profile/settings/IPlayerSettingsService.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

using MapServiceTest = MapTest;

// Ignored objects are taken off the active ones, not off the counted: with 10, 2 and 7, five of
// ten are left, which gives 0.5. With 10, 2 and 1 fewer than none would be left, and the share
// stops at 1. Where nothing is counted it is 0, not a division by zero.
TEST(MapProgressTest, ItIsTheShareOfCountedObjectsThatAreGone) {
    struct Case {
        int Counted, Ignored, Active;
        float Progress;
    };
    for (const Case& each :
         {Case{10, 2, 7, 0.5f}, {10, 2, 1, 1}, {3, 0, 2, 1 - 2.0f / 3}, {0, 0, 0, 0}, {0, 2, 1, 0}}) {
        const MapData data{.ProgresInteractablesCount = each.Counted,
                           .ProgressIgnore = each.Ignored,
                           .ActiveInteractables = std::vector<int>(each.Active)};
        EXPECT_EQ(MapInstance{.Data = std::make_shared<MapData>(data)}.Progress(), each.Progress);
    }
}

TEST_F(MapServiceTest, AMapOpensToThePlayerOnceSomethingHasHappenedOnIt) {
    const auto& loads = Heard<MapLoadedEvent>();
    Await(Maps().LoadMap(2));
    Await(Maps().LoadMap(2));
    // Loading alone does not count as a visit: the second load still reports itself as the first.
    EXPECT_TRUE(loads.at(1).FirstLoad);
    EXPECT_FALSE(Maps().GetMaps(IMapService::NoMap).at(1).IsPlayable);

    Trigger(PlayerPositionChangedEvent{.CurrentPosition = {10.5f, 25.5f, 0}});
    // The argument names the map to be shown as new, here map 3, which is playable although it was
    // not loaded in this test.
    const std::vector<MapInstance> maps = Maps().GetMaps(3);
    EXPECT_TRUE(!maps[0].IsPlayable && !maps[0].IsCurrent);
    EXPECT_TRUE(maps[1].IsPlayable && maps[1].IsCurrent && !maps[1].IsNew);
    EXPECT_TRUE(maps[2].IsPlayable && maps[2].IsNew && maps[2].MapRank == 3);
}

// The first two loads are not awaited, so they are still under way when map 3 is asked for. Three
// calls give two events, and the search takes in inactive objects so that a hidden leftover would
// be found too.
TEST_F(MapServiceTest, OverlappingLoadsLeaveOneScene) {
    const auto& loads = Heard<MapLoadedEvent>();
    Maps().LoadMap(1);
    Maps().LoadMap(1);
    Await(Maps().LoadMap(3));
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[1].MpaId, 3);
    EXPECT_EQ(Scenes::FindComponents<IWorldMap>(Search::IncludeInactive).size(), 1);

    // A failed load leaves no map loaded, and the next load must still work.
    EXPECT_THROW(Await(Maps().LoadMap(99)), ArgumentError);
    EXPECT_EQ(Maps().LoadedMapId(), IMapService::NoMap);
    Await(Maps().LoadMap(1));
}

TEST_F(MapServiceTest, AMapThatArrivesAfterThePlayerHasLeftStaysHidden) {
    OpenMap();
    Trigger(MapGateActivated{.MapToGo = 2});
    // The screen goes away in the same frame as the gate is used, before the new map can arrive.
    Scenes::FindComponent<MapScreen>()->SetObjectActive(false);
    RunSeconds(1);
    EXPECT_EQ(Maps().LoadedMapId(), 2);
    EXPECT_FALSE(World()->GetSceneObject()->IsActive());
}

TEST_F(MapServiceTest, AProgressRewardIsGrantedOnceAndOnlyWhenReached) {
    Await(Maps().LoadMap(1));
    const auto& grants = Heard<RewardsAcquiredEvent>();
    // Each event must take its object off the active list; that raises the progress and ends the
    // loop.
    while (Maps().CurrentMap()->Progress() < 0.25f) {
        EXPECT_FALSE(Maps().ClaimProgressReward(0));
        Trigger(InteractableExhaustedEvent{.ObjectId = Maps().CurrentMap()->Data->ActiveInteractables.front()});
    }
    EXPECT_TRUE(Maps().ClaimProgressReward(0));
    EXPECT_FALSE(Maps().ClaimProgressReward(0));
    EXPECT_FALSE(Maps().ClaimProgressReward(1));
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants[0].SourceId, 601);
}

TEST_F(MapServiceTest, TheBarCopesWithFewerRewardsThanCheckpoints) {
    // Shortened before the map opens, so the bar is built with a reward for the first checkpoint
    // only.
    Content::Get<MapCollectionSettings>("Maps")->Get(1)->ProgressRewards->Rewards.resize(1);
    OpenMap();
    const Ref<Transform> track = Scenes::FindComponent<MapScreen>()->GetTransform()->Find("Progress/Bar/Track");
    EXPECT_TRUE(track->Find("Quarter")->GetSceneObject()->IsActive());
    EXPECT_FALSE(track->Find("Half")->GetSceneObject()->IsActive());
}

// The walk to column 15 melts the fog at column 18 but not at column 24. Clearing must restore the
// gold and the hero's place while leaving both cells as they were.
TEST_F(MapServiceTest, ClearingBringsTheObjectsBackAndKeepsTheFog) {
    OpenMap();
    const Vector3 origin = HeroPosition();
    ASSERT_TRUE(IsFogged({18, 8}));
    Tap({15.5f, 8.5f, 0});
    RunSeconds(3);
    Find("RoadGold")->Interact();
    Step();
    ASSERT_FALSE(Find("RoadGold"));

    Await(Maps().ClearMap(1));
    EXPECT_TRUE(Find("RoadGold"));
    EXPECT_EQ(HeroPosition(), origin);
    EXPECT_FALSE(IsFogged({18, 8}));
    EXPECT_TRUE(IsFogged({24, 8}));
}

TEST_F(MapServiceTest, StartingOverCoversTheMapsAgain) {
    OpenMap();
    Tap({15.5f, 8.5f, 0});
    RunSeconds(3);
    ASSERT_FALSE(IsFogged({18, 8}));

    // Unlike clearing a single map, this also brings back the fog that the walk melted.
    Service<IPlayerSettingsService>().ClearPlayerProfile();
    RunSeconds(10);
    OpenMap();
    EXPECT_TRUE(IsFogged({18, 8}));
}

TEST_F(MapServiceTest, FogThatWasNeverReadIsNotWrittenOver) {
    const std::filesystem::path file = Application::DataFolder() / "FOW_1";
    // Leaving map 1 for map 2 must not replace a file whose contents could not be read.
    Platform::Files::Write(file, "damaged");
    Await(Maps().LoadMap(1));
    Await(Maps().LoadMap(2));
    EXPECT_EQ(Platform::Files::Read(file, 100), "damaged");

    Await(Maps().LoadMap(1));
    OpenMap();
    EXPECT_TRUE(IsFogged({24, 8}));
}

TEST_F(MapServiceTest, FogSavedForAMapOfAnotherSizeIsReadWithTheCellsAsTheyAreNow) {
    Await(Maps().LoadMap(1));
    const CellBounds bounds = World()->Find("Fog")->GetComponent<Tilemap>()->Bounds();
    // Map 1 is left before its file is replaced, so that the next load has to read the fog from
    // the file.
    Await(Maps().LoadMap(2));
    // Cells go column by column, so a map narrowed by two columns on its right finds its own cells first.
    std::vector<bool> wider(std::size_t(bounds.Size.x + 2) * bounds.Size.y);
    // A set bit is a cell without fog. With an origin of 0, 0 and a height of 10, for example,
    // cell 24, 8 is bit 24 * 10 + 8 = 248, and 24, 9 is the next bit, left unset.
    wider.at(std::size_t(24 - bounds.Origin.x) * bounds.Size.y + (8 - bounds.Origin.y)) = true;
    const std::filesystem::path file = Application::DataFolder() / "FOW_1";
    Platform::Files::Write(file, FogFile::Write(wider));

    Await(Maps().LoadMap(1));
    OpenMap();
    EXPECT_FALSE(IsFogged({24, 8}));
    EXPECT_TRUE(IsFogged({24, 9}));
}

TEST_F(MapServiceTest, GoingBackToTheOriginIsSaved) {
    OpenMap();
    const Vector3 origin = HeroPosition();
    Tap({15.5f, 8.5f, 0});
    RunSeconds(1);
    Service<IEventAggregator>().Trigger<MovePlayerToOriginEvent>();
    RunSeconds(1);
    EXPECT_EQ(HeroPosition(), origin);
    // Only what was saved outlasts the restart, so the second comparison shows that the return was
    // stored.
    Restart();
    Await(Maps().LoadMap(1));
    EXPECT_EQ(HeroPosition(), origin);
}

// The text must come back exactly, so renaming or reordering a field, even the misspelt one,
// breaks it. A current map of 0 falls back to map 1, and a repeated map id is refused.
TEST_F(MapServiceTest, TheRecordKeepsItsShapeAndRefusesAMapTwice) {
    const std::string map =
        R"({"MapId":2,"LastPlayerPosition":{"x":1.5,"y":2.5,"z":0.5},"ProgresInteractablesCount":2,)"
        R"("ProgressIgnore":1,"ActiveInteractables":[4,5],"ProgressRewardsClaimed":[0]})";
    const std::string record = R"({"CurrentMapId":2,"Maps":[)" + map + "]}";
    IMapDataManager& data = Service<IMapDataManager>();
    ASSERT_TRUE(static_cast<IPersistentRecordOwner&>(data).TakeStoredText(record));
    EXPECT_EQ(Json::Write(*data.OnSave()), record);

    data.OnLoadSuccessful({.CurrentMapId = 0});
    EXPECT_EQ(data.PlayingMap(), 1);
    EXPECT_THROW(data.OnLoadSuccessful({.Maps = {{.MapId = 1}, {.MapId = 1}}}), FormatError);
}

} // namespace
