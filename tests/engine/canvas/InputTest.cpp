/*
 * Tests how fed pointer and key events reach interface elements, scene colliders and raw queries,
 * and how input and motion keep the frame rate from dropping to its resting value. Events are
 * queued by the feed calls and take effect as frames are stepped, so the number of steps matters
 * in these tests. Watched elements append words to one shared string, which makes the order of
 * events part of what is compared.
 */
#include "CanvasFixture.h"

#include "engine/app/MainLoop.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/EventTrigger.h"
#include "engine/tween/Tweens.h"

namespace Testing {
namespace {

using namespace Engine;

class InputTest : public CanvasFixture {
protected:
    void Watch(std::string_view path) {
        const Ref<EventTrigger> trigger = At(path)->GetSceneObject()->AddComponent<EventTrigger>();
        trigger->Enter.Subscribe([this] { m_Heard += "enter "; });
        trigger->Exit.Subscribe([this] { m_Heard += "exit "; });
        // The selected object is named at the start and the hovered one at the end, so the text
        // tells what was picked up and where it was let go. A watched drag has to end over some
        // object, as its name is read unconditionally.
        trigger->BeginDrag.Subscribe([this] { m_Heard += "drag " + Input::Selected()->Name() + " "; });
        trigger->EndDrag.Subscribe(
            [this](const PointerEvent& pointer) { m_Heard += "drop " + pointer.Hovered->Name() + " "; });
    }
    void Count(std::string_view path) {
        At<Button>(path)->OnClick.Subscribe([this] { ++m_Clicks; });
    }

    std::string m_Heard;
    int m_Clicks = 0;
};

// Writes down the collider calls in the order they arrive, for comparison as one string.
struct Pressable final : Component, virtual IColliderHandler {
    std::string Heard;

    void OnColliderDown() override { Heard += "down "; }
    void OnColliderHold() override { Heard += "hold "; }
    void OnColliderClick() override { Heard += "click "; }
    void OnColliderUp() override { Heard += "up "; }
};

TEST_F(InputTest, LeftAloneTheGameRestsAtALowerRateUntilTheFirstTouch) {
    Runtime& runtime = Runtime::Current();
    runtime.SetFrameCap(60);
    EXPECT_EQ(FrameRateNow(runtime), 60);
    // The waiting time is turned into frames at 60 a second, with two more so that rounding cannot
    // leave it just short.
    Step(RoundToInt(RestAfter.TotalSeconds() * 60) + 2);
    EXPECT_EQ(FrameRateNow(runtime), RestingFrameRate);
    runtime.SetFrameCap(10);
    // A cap below the resting rate still holds, so resting never raises the rate.
    EXPECT_EQ(FrameRateNow(runtime), 10);
    runtime.SetFrameCap(60);
    Input::FeedPointerMove(Point(0, 0));
    // The rate is back before any frame is stepped.
    EXPECT_EQ(FrameRateNow(runtime), 60);
}

TEST_F(InputTest, AHeldPointerAndMotionThatEndsKeepTheFullRateButLoopsRest) {
    Runtime& runtime = Runtime::Current();
    runtime.SetFrameCap(60);
    const int restFrames = RoundToInt(RestAfter.TotalSeconds() * 60) + 2;
    // Durations are multiples of the resting delay, so the test keeps its meaning when that delay
    // is changed.
    const auto seconds = [](double each) { return static_cast<float>(RestAfter.TotalSeconds() * each); };
    Show("{Mover: {Image: {}}}");
    const Ref<Transform> mover = At("Mover");

    Input::FeedPointerDown(Point(0, 0));
    Step(restFrames);
    EXPECT_EQ(FrameRateNow(runtime), 60) << "a held pointer";
    Input::FeedPointerUp(Point(0, 0));
    Step(restFrames);
    EXPECT_EQ(FrameRateNow(runtime), RestingFrameRate) << "released";

    // Lasting two resting delays, the tween is still running after the first long wait and over
    // after the second. The third wait then lets the delay run out from its end.
    const Tween journey = Tweens::LocalMove(mover, Vector3(300, 0, 0), seconds(2));
    Step(2);
    EXPECT_EQ(FrameRateNow(runtime), 60) << "a tween that ends, at once";
    Step(restFrames);
    EXPECT_EQ(FrameRateNow(runtime), 60) << "the same, long untouched";
    Step(restFrames);
    EXPECT_FALSE(journey.IsActive());
    Step(restFrames);
    EXPECT_EQ(FrameRateNow(runtime), RestingFrameRate) << "a while after it has ended";

    Tweens::LocalMove(mover, Vector3(0, 30, 0), 1).SetLoops(-1, Loop::Yoyo);
    // The delay outlasts the wait below, so this tween has not begun to move when the rate is
    // read.
    Tweens::LocalMove(mover, Vector3(0, 0, 0), 1).SetDelay(seconds(10));
    Step(restFrames);
    EXPECT_EQ(FrameRateNow(runtime), RestingFrameRate) << "a tween that loops for ever, or waits";
    PostponeRest();
    EXPECT_EQ(FrameRateNow(runtime), 60) << "postponed";
}

TEST_F(InputTest, ThePointerHitsWhatIsOnTopAndCatchesIt) {
    // Raised comes first in the hierarchy but wins by its sorting order. Label and the two sheets
    // are listed after Hex and still take no hit: a plain text, a group that does not catch the
    // pointer, and a scale of zero.
    Show(R"({
      Raised: {rect: {pos: [0, 200]}, Canvas: {SortingOrder: 1}, Image: {}},
      Back: {Image: {}, Button: {}},
      Hex: {rect: {size: 200}, Image: {HitShape: Hexagon}, Button: {}},
      Label: {Text: {Text: Hello}},
      Window: {rect: {pos: [300, 0]}, RectMask: {}, children: {Wide: {rect: {size: [300, 50]}, Image: {}}}},
      Through: {CanvasGroup: {CatchesPointer: false}, children: {Sheet: {Image: {}}}},
      Flat: {rect: {scale: 0}, children: {Sheet: {Image: {}}}},
      Left: {rect: {pos: [-400, 0], size: 40}, Image: {}, Button: {}},
      Right: {rect: {pos: [-355, 0], size: 40}, Image: {}, Button: {}}})");
    const std::tuple<float, float, std::string> cases[] = {
        {0, 200, "Raised"}, {0, 95, "Hex"},    {95, 45, "Hex"},   {90, 70, "Back"},    {340, 0, "Wide"},
        {360, 0, "Back"},   {-440, 0, "Left"}, {-385, 0, "Left"}, {-355, 40, "Right"}, {-355, 50, "Back"}};
    for (const auto& [x, y, name] : cases) {
        EXPECT_EQ(NameAt(x, y), name) << x << ", " << y;
    }
}

TEST_F(InputTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItAcceptsInput) {
    Show("{Group: {CanvasGroup: {}, children: {Button: {rect: {}, Button: {}, children: {Icon: {Image: {}}}}}}}");
    Count("Group/Button");
    const Ref<Button> button = At<Button>("Group/Button");
    int sounds = 0;
    Button::OnAnyClicked.Subscribe([&] { ++sounds; });

    Tap(Point(0, 0));
    // Nothing here takes a drag, so moving 60 across the button still counts as a click.
    Drag(Point(-30, 0), Point(30, 0));
    Input::Submit(*button->GetSceneObject());
    EXPECT_EQ(m_Clicks, 3);

    // Leaving before the release and arriving only after the press both give no click.
    Drag(Point(0, 0), Point(200, 0));
    Drag(Point(200, 0), Point(0, 0));
    Input::FeedPointerDown(Point(0, 0));
    // The pointer vanishes while it is down, which has to end the press without a click.
    Input::FeedPointerLeave();
    Step(2);
    EXPECT_FALSE(button->IsPressed());
    button->SetInteractable(false);
    Tap(Point(0, 0));
    button->SetInteractable(true);
    At<CanvasGroup>("Group")->SetInteractable(false);
    Tap(Point(0, 0));
    EXPECT_EQ(m_Clicks, 3);
    // The shared event follows the button's own exactly, so refused presses stay silent too.
    EXPECT_EQ(sounds, 3);
}

TEST_F(InputTest, ADragBubblesUpPastACrossingScrollViewAndSuppressesTheClick) {
    Show(R"({Layer: {children: {
      List: {rect: {size: 300}, ScrollView: {Content: Card}, children: {Card: {rect: {size: 300}, Button: {}}}},
      Slot: {rect: {pos: [200, 0]}, Image: {}}}}})");
    Watch("Layer");
    Count("Layer/List/Card");
    // The list scrolls vertically, so a sideways drag passes it by and reaches Layer.
    Drag(Point(0, 0), Point(200, 10));
    Drag(Point(0, 0), Point(40, 0));
    // This one runs along the list's own direction and stays with it, so Layer hears nothing.
    Drag(Point(0, 0), Point(0, 40));
    Input::FeedPointerMove(Point(600, 0));
    Step();
    EXPECT_EQ(m_Heard, "enter drag Card drop Slot drag Card drop Card exit ");
    EXPECT_EQ(m_Clicks, 0);
    // One step short of the threshold no drag begins, and the release is a click.
    Drag(Point(0, 0), Point(Input::DragThreshold - 1, 0));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(InputTest, RawQueriesSeeEachPressForOneFrame) {
    Show("{Close: {rect: {}, Button: {}}}");
    At<Button>("Close")->OnClick.Subscribe([this] { m_Root->SetActive(false); });
    Input::FeedPointerDown(Point(0, 0));
    Input::FeedPointerUp(Point(1, 0));
    Input::FeedKey(Key::Escape, true);
    // A repeated down of a key that is already held is not a new press, so the last frame below
    // reports nothing.
    Input::FeedKey(Key::Escape, true);
    const auto next = [this] {
        Step();
        return std::array{Input::PointerWentDown(), Input::PointerWentUp(), Input::IsPointerOverInterface(),
                          Input::KeyWentDown(Key::Escape)};
    };
    // The events were fed at once but come out one a frame: the down, the up, then the key. The
    // click in the second frame closes the root, yet the pointer still counts as over the
    // interface until the next one.
    EXPECT_EQ(next(), (std::array{true, false, true, false}));
    EXPECT_EQ(next(), (std::array{false, true, true, false}));
    EXPECT_EQ(next(), (std::array{false, false, false, true}));
    EXPECT_EQ(next(), (std::array{false, false, false, false}));
}

TEST_F(InputTest, TheNearestColliderHearsOfPressHoldAndRelease) {
    Spawn("{tag: MainCamera, transform: {pos: [0, 0, -10]}, Camera: {}}");
    const auto spawn = [this](std::string_view yaml) { return Spawn(yaml)->AddComponent<Pressable>(); };
    const auto triangle = spawn("{transform: {pos: [0, 0, -1]}, PolygonCollider: {Points: [[0, 0], [2, 0], [0, 2]]}}");
    const auto box = spawn("{transform: {scale: 2}, BoxCollider: {Size: 2}}");
    const auto circle = spawn("{CircleCollider: {Radius: 1, Offset: [5, 0]}}");
    // The points work out at 100 pixels a unit. (0.5, 0.5) is in both shapes, and the triangle is
    // nearer to the camera. (1.5, 1.5) is beyond its slanted side but within the box, which
    // reaches 2 each way. (5.8, 0.8) is about 1.13 from the circle's centre and misses it.
    Tap(Point(50, 50));
    Tap(Point(150, 150));
    Tap(Point(580, 80));
    Input::FeedPointerDown(Point(500, 0));
    Step(2);
    // Released elsewhere, the circle still hears the up, as it was the one pressed, but no click.
    Input::FeedPointerUp(Point(0, 0));
    Step();
    EXPECT_EQ(triangle->Heard, "down click up ");
    EXPECT_EQ(box->Heard, "down click up ");
    EXPECT_EQ(circle->Heard, "down hold up ");
}

} // namespace
} // namespace Testing
