/*
 * Exercises interface components in a running scene. A test builds a small layout from text, feeds
 * it presses or lets time run, and then compares what lies under a point, where an object stands
 * or what was reported with the values it expects. Event handlers append words to one log in the
 * fixture, so a single comparison checks both which events came and their order. Components do
 * their work as the engine steps, so a step or a stretch of time has to lie between an action and
 * the check of its effect.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "framework/components/FocusedRectView.h"
#include "framework/components/InternetChecker.h"
#include "framework/components/input/DragHandler.h"
#include "framework/components/input/SaveMouseDown.h"
#include "framework/components/input/SwipeDetector.h"
#include "framework/components/motion/CustomLineRenderer.h"
#include "framework/components/motion/FollowComponent.h"
#include "framework/components/motion/PoolablePointGraphic.h"
#include "framework/components/motion/TweenExtensions.h"
#include "platform/Settings.h"

using namespace Engine;
using namespace Zelkra;

namespace {

using Log = std::vector<std::string>;

class ComponentsTest : public Testing::CanvasFixture {
protected:
    ComponentsTest() : CanvasFixture(Shipped::Yes) {}

    // The handler keeps its own copy of the name but only a pointer to the fixture, so the event
    // must not fire once the fixture is gone.
    void Record(Event<>& event, std::string name) {
        event.Subscribe([this, name] { m_Log.push_back(name); });
    }
    // Taking the log also empties it, so each comparison covers just what came since the one
    // before.
    Log TakeLog() { return std::exchange(m_Log, {}); }

    Log m_Log;
};

TEST_F(ComponentsTest, TheInternetCheckReportsItsFirstResultAndEachChange) {
    // A loopback port where no server is expected makes the check fail without depending on a real
    // network.
    Platform::Settings::Get().Override("InternetCheck.Address", "http://127.0.0.1:1/");
    // An hour between checks is far longer than the test runs, so the second result has to come
    // from the lines below and not from the timer.
    const auto checker = Spawn<InternetChecker>("InternetChecker: {CheckInterval: 1h}");
    checker->OnConnectionStatusChanged.Subscribe(
        [&](bool online) { m_Log.emplace_back(online ? "online" : "offline"); });
    Record(checker->OnConnectionRestored, "restored");
    ASSERT_TRUE(RunUntil([&] { return !checker->FirstCheckingInProgress(); }, 600));
    EXPECT_EQ(TakeLog(), Log{"offline"});

    Platform::Settings::Get().Override("InternetCheck.Address", "");
    // Coming back from a pause and the direct call may each ask for a check. However many run, the
    // log must show the change to online once, followed by one "restored".
    m_Runtime->SetPaused(true);
    m_Runtime->SetPaused(false);
    checker->CheckConnection();
    Step(3);
    EXPECT_EQ(TakeLog(), (Log{"online", "restored"}));
    EXPECT_TRUE(checker->HasInternetConnection());
}

TEST_F(ComponentsTest, TheFocusHighlightLetsOnlyItsHoleThroughAndReportsEveryPress) {
    Show("{Page: {Image: {}}, Focus: {prefab: components/FocusHighlight}}");
    const auto focus = At<FocusedRectView>("Focus");
    Record(focus->OnClickEvent, "inside");
    Record(focus->OnClickOutsideEvent, "outside");
    // No area has been created yet, but this press already counts as outside: it gives the first
    // of the three entries in the log below.
    Tap(Point(0, 0));

    focus->CreateClickAbleArea();
    focus->CreateBackground();
    // The rectangle is given by its centre and size, so the hole spans x 200 to 400 and y 50 to
    // 150. The probes lie 5 units to either side of those edges: 195 is on the left side, 205
    // already in the hole, where the page beneath answers.
    focus->SetRectangle({300, 100, 200, 100});
    Step();
    EXPECT_EQ((Log{NameAt(-900, 155), NameAt(900, 45), NameAt(195, 100), NameAt(405, 100), NameAt(205, 145)}),
              (Log{"Top", "Bottom", "Left", "Right", "Page"}));
    Tap(Point(390, 60));
    Tap(Point(0, 0));
    EXPECT_EQ(TakeLog(), (Log{"outside", "inside", "outside"}));

    // Both flags are set before the area is built again. With propagation off, the hole has a
    // filler of its own that takes the press; with the block off, a point outside reaches the
    // page.
    focus->PropagateClickOnArea = false;
    focus->MouseBlock = false;
    focus->CreateClickAbleArea();
    Step();
    EXPECT_EQ(NameAt(300, 100), "ImageFill");
    EXPECT_EQ(NameAt(0, 0), "Page");
}

TEST_F(ComponentsTest, AHoleThatShrinksInItsOpeningLeavesTheDarkSidesAndIsShadedAroundAsByThem) {
    Show("{Page: {Image: {}}, Focus: {prefab: components/FocusHighlight}}");
    const auto focus = At<FocusedRectView>("Focus");
    focus->PropagateClickOnArea = false; // as the tutorial's guide has it
    focus->CreateClickAbleArea();
    focus->CreateBackground();
    focus->SetRectangle({300, 100, 200, 100});
    Record(focus->OnClickEvent, "inside");
    Record(focus->OnClickOutsideEvent, "outside");

    // As the target's pulse ebbs: the band between the hole and the sides takes presses as the sides do.
    focus->SetRectangle({300, 100, 180, 90});
    Step();
    // The hole now spans x 210 to 390, while the left side still ends at 200. The point at 205
    // lies in the band between them: it hits the same filler as the hole, yet its press must be
    // reported as outside.
    EXPECT_EQ((Log{NameAt(195, 100), NameAt(205, 100), NameAt(300, 100)}), (Log{"Left", "ImageFill", "ImageFill"}));
    Tap(Point(205, 100));
    Tap(Point(300, 100));
    EXPECT_EQ(TakeLog(), (Log{"outside", "inside"}));

    // Beyond the opening, the sides follow the hole again.
    focus->SetRectangle({300, 100, 240, 100});
    Step();
    // A width of 240 puts the left edge at 180, past the old opening at 200, so the side has to
    // draw back: 175 is still dark and 185 is in the hole.
    EXPECT_EQ((Log{NameAt(175, 100), NameAt(185, 100)}), (Log{"Left", "ImageFill"}));
    focus->SetRectangle({-300, 100, 100, 100});
    Step();
    EXPECT_EQ((Log{NameAt(300, 100), NameAt(-300, 100)}), (Log{"Right", "ImageFill"}));
}

// These two carry no code: their types alone tell the drag handler what can be lifted and where it
// can be put down.
class Card final : public Component {};
class Slot final : public Component {};

// Notes how each drag begins and ends. Movement in between leaves no entry, so the expected list
// doesn't depend on how many steps a drag takes.
class Table final : public DragHandler<Card, Slot> {
public:
    Log Moves;

private:
    void OnDragStarted(Ref<Card>, const PointerEvent&) override { Moves.emplace_back("lifted"); }
    void OnDragging(Ref<Card>, const PointerEvent&) override {}
    void OnSucesfullDragFinished(Ref<Card>, Ref<Slot>, const PointerEvent&) override { Moves.emplace_back("placed"); }
    void OnUnSucesfullDragFinished(Ref<Card>, const PointerEvent&) override { Moves.emplace_back("dropped"); }
};

TEST_F(ComponentsTest, ADragNeedsItsSourceAndFindsItsDestinationThroughParents) {
    // The picture covers the slot and takes the pointer in its place, so a drop at 300 finds the
    // slot only by going up from the picture to its parent.
    Show(R"({Card: {rect: {size: 100}, Image: {}, Button: {}},
             Slot: {rect: {pos: [300, 0], size: 100}, children: {Picture: {Image: {}, Button: {}}}}})");
    At("Card")->GetSceneObject()->AddComponent<Card>();
    At("Slot")->GetSceneObject()->AddComponent<Slot>();
    const auto table = m_Root->AddComponent<Table>();

    // The first drag starts on the slot, where there is no card, and must leave no entry. The
    // second lifts the card and places it, and the third ends over nothing. The table never moves
    // the card itself, so the third drag finds it at the origin again.
    Drag(Point(300, 0), Point(0, 0));
    Drag(Point(0, 0), Point(300, 0));
    Drag(Point(0, 0), Point(-300, 0));
    EXPECT_EQ(table->Moves, (Log{"lifted", "placed", "lifted", "dropped"}));
}

TEST_F(ComponentsTest, APressIsAClickOrAHoldByItsTimeAndWay) {
    // The target is a collider in the world and not a canvas image, so a camera is needed to
    // relate pointer positions to it.
    Spawn("{tag: MainCamera, transform: {pos: [0, 0, -10]}, Camera: {OrthographicSize: 540}}");
    const auto target = Spawn<SaveMouseDown>("{BoxCollider: {Size: 400}, SaveMouseDown: {}}");
    Record(target->CLICK, "click");
    Record(target->HOLD, "hold");

    // Each case gives the seconds held, the distance moved and the expected events. Hold and click
    // overlap: 0.4 s brings both, 0.8 s only the hold. A move of 40 cancels both, though it ends
    // well inside the collider, which reaches 200 from its centre.
    const std::tuple<float, float, Log> cases[] = {
        {0.1f, 5, {"click"}}, {0.4f, 0, {"hold", "click"}}, {0.8f, 0, {"hold"}}, {0.4f, 40, {}}};
    for (const auto& [seconds, way, expected] : cases) {
        Input::FeedPointerDown(Point(0, 0));
        // The press gets a step of its own, so that it lands at the origin before the pointer
        // moves away.
        Step();
        Input::FeedPointerMove(Point(way, 0));
        RunSeconds(seconds);
        Input::FeedPointerUp(Point(way, 0));
        // A late event would still show up in this second, and the next case starts clear of this
        // press.
        RunSeconds(1);
        EXPECT_EQ(TakeLog(), expected) << seconds << " s, " << way;
    }
}

TEST(SwipeTest, OnlyAStraightWayIsASwipe) {
    // One axis has to outweigh the other clearly: 40 by 100 is up, while 100 by 100 has no
    // direction. A way of 2 is straight but too short to count.
    const std::pair<Vector2, Swipe> cases[] = {{{40, 100}, Swipe::Up},           {{0, -50}, Swipe::Down},
                                               {{-100, 20}, Swipe::Left},        {{100, -20}, Swipe::Right},
                                               {{100, 100}, Swipe::NotDetected}, {{0, -2}, Swipe::NotDetected}};
    for (const auto& [way, swipe] : cases) {
        EXPECT_EQ(SwipeDetector::GetSwipe(way), swipe) << way.x << ", " << way.y;
    }
}

TEST_F(ComponentsTest, AFlyingPointCallsBackOnceAndIsUsedAgain) {
    Spawn("SceneObjectPool: {}");
    Show("{}");
    const auto take = [] {
        return PoolableSceneObjectFactory::GetInstance<PoolablePointGraphic>(PoolablePointGraphic::PoolKey);
    };
    const auto point = take();
    const Vector3 goal(1500, 1000, 0);
    // Time doesn't run until the call below, so both callbacks are in place before the flight
    // begins.
    point->Move({300, 200, 0}, goal, 0.4f)
        .AddMoveStartCallback([&] { m_Log.emplace_back("near"); })
        .AddMoveFinishedCallback([&] {
            m_Log.emplace_back(glm::distance(point->GetTransform()->Position(), goal) < 100 ? "arrived" : "lost");
        });
    RunSeconds(4);
    EXPECT_EQ(TakeLog(), (Log{"near", "arrived"}));
    EXPECT_FALSE(point->GetSceneObject()->IsActive());

    // The point went inactive on arrival, and the pool must now hand out the same object instead
    // of making another.
    ASSERT_EQ(take(), point);
    point->Move(goal, goal, 0.4f);
    Step(15);
    EXPECT_TRUE(point->GetSceneObject()->IsActive()) << "It bursts out even where it starts at its goal.";
    RunSeconds(4);
    EXPECT_FALSE(point->GetSceneObject()->IsActive());
    // The second flight was given no callbacks, so an entry here would mean that those of the
    // first had stayed on the reused point.
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(ComponentsTest, FollowersLinesAndPopsEndWhereTheyShould) {
    Show(R"({Lead: {rect: {}}, Line: {rect: {size: [1, 8]}, CustomLineRenderer: {Line: .}},
             Tail: {rect: {}, FollowComponent: {ObjectToFollow: Lead, FolowingTime: 0.2}}})");
    At<FollowComponent>("Tail")->SetObjectToFollow(At("Lead"), {0, 50, 0});
    At("Lead")->SetLocalPosition({200, 0, 0});
    // Hiding shrinks the scale to zero but leaves the position alone, so the follower still ends
    // at the lead's 200 plus its own offset of 50 upwards.
    TweenExtensions::DOAnimateHide(At("Lead"), 0.3f, [&] { m_Log.emplace_back("hidden"); });
    At<CustomLineRenderer>("Line")->SetPositions({10, 0, 0}, {10, 300, 0});
    RunSeconds(2);

    EXPECT_LT(glm::distance(At("Tail")->LocalPosition(), Vector3(200, 50, 0)), 0.5f);
    EXPECT_EQ(At("Lead")->LocalScale(), Vector3(0));
    EXPECT_EQ(TakeLog(), Log{"hidden"});
    // The line is a stretched rectangle: the distance of 300 becomes its width, the height of 8
    // stays, it sits at the midpoint (10, 150) and it is turned by 90 degrees to run upwards.
    EXPECT_EQ(At("Line")->Size(), Vector2(300, 8));
    EXPECT_EQ(At("Line")->LocalPosition(), Vector3(10, 150, 0));
    EXPECT_NEAR(At("Line")->LocalAngles().z, 90, 0.01f);
}

TEST_F(ComponentsTest, ACirclerGoesClockwiseFromAboveItsTarget) {
    // The speed is in radians per second, so one second makes a quarter turn: from (100, 50),
    // straight above the target, clockwise to (150, 0). The tolerance of 3 allows for the length
    // of a step.
    Show(R"({Sun: {rect: {pos: [100, 0]}},
             Moon: {rect: {}, CirclingComponent: {Radius: 50, TargetToCircleAround: Sun, RotationSpeed: 1.5708}}})");
    RunSeconds(1);
    EXPECT_LT(glm::distance(At("Moon")->LocalPosition(), Vector3(150, 0, 0)), 3);
}

TEST_F(ComponentsTest, AButtonGivesItsFurtherImagesTheirSpritesBackAfterEachPress) {
    // The icon lies over the middle of the button but lets the pointer through, so the press
    // reaches the button beneath.
    Show(R"({Buy: {rect: {size: 200}, Image: {}, children: {Icon: {Image: {Sprite: icons/gem, CatchesPointer: false}}},
                   MultiImageButton: {AditionalGraphics: [Icon], PressedSwitchSprites: [chests/wooden]}}})");
    // A second press would show it if the button had remembered the pressed sprite as the one to
    // give back.
    for (int press = 0; press < 2; ++press) {
        Input::FeedPointerDown(Point(0, 0));
        Step();
        EXPECT_EQ(At<Image>("Buy/Icon")->GetSprite()->AssetName(), "chests/wooden");
        Input::FeedPointerUp(Point(0, 0));
        Step();
        EXPECT_EQ(At<Image>("Buy/Icon")->GetSprite()->AssetName(), "icons/gem");
    }
}

} // namespace
