/*
 * Walks the hero by taps, drags and click events, and checks where he ends up and what he uses.
 * Each test begins with the map already open; input is fed in frame by frame, and the walk then
 * gets seconds to finish.
 */
#include "map/MapTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class WalkingTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        OpenMap();
    }

    // A frame passes before each move and before the release, so that the game sees every point in
    // a frame of its own.
    void DragThrough(const std::vector<Vector2>& points) {
        Input::FeedPointerDown(points.front());
        for (const Vector2& point : points) {
            Step();
            Input::FeedPointerMove(point);
        }
        Step();
        Input::FeedPointerUp(points.back());
        Step(2);
    }
    // While the hero stands still, a change here is the movement of the map under the finger.
    static Vector2 HeroOnScreen() { return Maps().LoadedMap()->ToScreen(HeroPosition()); }
};

TEST_F(WalkingTest, ATapLeadsToTheMiddleOfItsCellAndIsReportedSparingly) {
    const auto& reports = Heard<PlayerPositionChangedEvent>();
    // The point lies in cell 13, 10, whose middle is 13.5, 10.5.
    Tap({13.1f, 10.9f, 0});
    RunSeconds(3);
    EXPECT_EQ(HeroPosition(), Vector3(13.5f, 10.5f, 0));
    EXPECT_EQ(reports.size(), 5); // In a little over a second.
}

TEST_F(WalkingTest, OnlyTheLastShortTapOnAnObjectCounts) {
    const Vector3 start = HeroPosition();
    Tap(Find("RoadGold")->WorldPosition(), 12);
    RunSeconds(1);
    EXPECT_EQ(HeroPosition(), start);

    Tap(Find("RoadGold")->WorldPosition());
    // A later tap replaces the earlier goal, so the gold stays, as do the recruits below.
    Tap({12.5f, 9.5f, 0}); // Beside the gold, but not for it.
    RunSeconds(3);
    Tap(Find("Recruits")->WorldPosition());
    Tap(Find("OrchardGems")->WorldPosition());
    RunSeconds(4);
    EXPECT_TRUE(Find("RoadGold") && Find("Recruits"));
    EXPECT_FALSE(Find("OrchardGems"));
}

TEST_F(WalkingTest, WhatLiesBehindABarrierIsNotUsedFromBeforeIt) {
    Trigger(InteractableClickEvent{.ClickedObject = Find("FieldGold")});
    RunSeconds(10);
    EXPECT_LT(HeroPosition().x, Find("MillToll")->WorldPosition().x);
    EXPECT_TRUE(Find("FieldGold"));
}

TEST_F(WalkingTest, AWalkEndsWithItsMap) {
    Tap(Find("OrchardGems")->WorldPosition());
    Step(10);
    Await(Maps().LoadMap(2));
    const Vector3 start = HeroPosition();
    RunSeconds(4);
    EXPECT_EQ(HeroPosition(), start);
    // Index 1 is map 2: the walk begun on map 1 must leave no record there.
    EXPECT_FALSE(Maps().GetMaps(IMapService::NoMap).at(1).Data);
}

TEST_F(WalkingTest, TheMapSticksToTheFingerUntilTheHeroWalks) {
    const Vector2 rest = HeroOnScreen();
    DragThrough({{1300, 600}, {1400, 650}});
    EXPECT_LT(glm::distance(HeroOnScreen(), rest + Vector2(100, 50)), 0.1f);

    // The finger comes back to 5 pixels from where it went down, so the hero walks and the view
    // returns to him.
    DragThrough({{1300, 600}, {1000, 400}, {1305, 600}}); // Ends as a tap.
    RunSeconds(5);
    EXPECT_LT(glm::distance(HeroOnScreen(), rest), 0.1f);
}

} // namespace
