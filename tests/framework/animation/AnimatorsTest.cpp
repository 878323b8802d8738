/*
 * Checks the animation components in two ways: by feeding time steps straight into their timing
 * objects, and by letting the engine run for a while and reading the transform. The first half
 * covers how time becomes progress and progress becomes a value or a position. The rest covers
 * whole animators, with their actions, clips and completion signals, and a path that is read back
 * from its line.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/animation/AnimationBasic.h"
#include "framework/animation/PathVisualEditor.h"
#include "framework/animation/TransformAnimatorUltimate.h"
#include "framework/visuals/TimingWrapper.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

class AnimatorsTest : public Testing::EngineTest {
protected:
    Ref<TransformAnimatorUltimate> Animator(const std::string& fields) {
        return Spawn<TransformAnimatorUltimate>("TransformAnimatorUltimate: {" + fields + "}");
    }
    /// A linear one with those further fields, played from its start.
    TimeControler& Timing(const std::string& fields) {
        // The component is disabled so that only the test's own Update calls move the time, and
        // linear easing keeps the expected values easy to work out.
        const auto animator = Animator("Enabled: false, GlobalTimeSettings: {EaseFunction: Linear, " + fields + "}");
        animator->GlobalTimeSettings.Play();
        return animator->GlobalTimeSettings;
    }
};

TEST_F(AnimatorsTest, ShapesTheProgressOfAPass) {
    // With four parts and a delay of 0.5, each quarter moves in its first half and then holds. At
    // 0.3125 the second part is a quarter through, so half of its step is done: 0.25 + 0.125 =
    // 0.375. A shift of 0.25 reaches 1 at 0.75 without wrapping, and 0.85 wraps to 0.1.
    const std::tuple<const char*, float, float> cases[] = {
        {"{TSplit: 4, TSplitPercentDelay: 0.5}", 0, 0},
        {"{TSplit: 4, TSplitPercentDelay: 0.5}", 0.2f, 0.25f},
        {"{TSplit: 4, TSplitPercentDelay: 0.5}", 0.3125f, 0.375f},
        {"{TSplit: 4, TSplitPercentDelay: 0.5}", 1, 1},
        {"{YoyoEmulation: true}", 0.5f, 1},
        {"{YoyoEmulation: true}", 0.9f, 0.2f},
        {"{YoyoEmulation: true}", 1, 0},
        {"{TShift: 0.25}", 0.75f, 1},
        {"{TShift: 0.25}", 0.85f, 0.1f},
        {"{TRange: [10, 2]}", 0.25f, 8},
        {"{TRange: [10, 2], TEndValue: Start}", 1, 10},
        {"{TEndValue: Custom, TEndValueCustom: 7}", 1, 7},
    };
    for (const auto& [dimension, t, value] : cases) {
        EXPECT_NEAR(Timing(Format("TDimension: {0}", dimension)).GetT(t), value, 0.001f) << dimension << " at " << t;
    }
}

TEST_F(AnimatorsTest, CompletesOnceAfterItsPassesRunsAndWaits) {
    // A pass lasts 1 second unless Duration says otherwise. Three passes with a first delay of 2
    // and two gaps of 0.5 take 6 seconds. Two sequence loops add two runs to the first, so 1 + 3
    // passes + 2 waits of 2 give 8. Without sequence loops their delay is not waited for.
    const std::tuple<const char*, int, float> cases[] = {
        {"Loops: 0", 0, 0},
        {"Loops: 1, Duration: 0", 1, 0},
        {"Loops: 3, FirstDelay: 2, Delay: 0.5", 3, 6},
        {"Loops: 1, FirstDelay: 1, SequenceLoops: 2, SequenceLoopDelay: 2", 3, 8},
        {"Loops: 1, SequenceLoopDelay: 2", 1, 1},
    };
    for (const auto& [fields, passes, seconds] : cases) {
        TimeControler& timing = Timing(fields);
        int started = 0;
        float now = 0;
        std::vector<float> completions;
        timing.Action().Subscribe(
            [&](BasicT::ActionTypes phase) { started += phase == BasicT::ActionTypes::ProgressStart; });
        timing.TIMING_COMPETED.Subscribe([&] { completions.push_back(now); });
        // Running on to 20 seconds, well past the longest case, would expose a second completion.
        for (; now < 20; now += 0.01f) {
            timing.Update(0.01f);
        }
        EXPECT_EQ(started, passes) << fields;
        EXPECT_THAT(completions, testing::ElementsAre(testing::FloatNear(seconds, 0.1f))) << fields;
        EXPECT_EQ(timing.GetTFromFunction(), 1) << fields;
    }
}

TEST_F(AnimatorsTest, KeepsTheRawProgressBesideTheShapedValue) {
    TimeControler& timing = Timing("Loops: 1, Duration: 2, TDimension: {TRange: [10, 2]}");
    // Half a second of 2 is a raw progress of 0.25, which the range from 10 to 2 turns into 10 -
    // 0.25 * 8 = 8.
    EXPECT_NEAR(timing.Update(0.5f), 8, 0.001f);
    EXPECT_NEAR(timing.GetTOriginal(), 0.25f, 0.001f);
    EXPECT_FALSE(timing.IsLoopingCompleted());
    timing.Update(2);
    EXPECT_FALSE(timing.IsLoopingCompleted()) << "The end of a pass is noticed on the next update.";
    timing.Update(0.1f);
    EXPECT_TRUE(timing.IsLoopingCompleted());
    EXPECT_EQ(timing.GetTFromFunction(), 2);
}

TEST_F(AnimatorsTest, MovesAlongEachShape) {
    // The quarter turn of the circle lies 1 from its start position, so Range is a diameter.
    // Rectangle goes by length: a sixth of a perimeter of 6 is 1 unit, half the top side.
    // RectangleUniform gives each side a quarter, so 0.25 is a corner. Position runs on past 1, to
    // 1 + 1.5 * 4 = 7, and leaves x alone, while Path wraps 1.75 to 0.75.
    const std::tuple<const char*, float, Vector2> cases[] = {
        {"Shape: Range, Range: [2, 0]", 0, {-2, 0}},
        {"Shape: Range, Range: [2, 0]", 1, {1, 0}},
        {"Shape: Circle, StartPosition: [5, 5], Range: 2", 0.25f, {6, 5}},
        {"Shape: Rectangle, Range: [2, 1]", 1 / 6.0f, {0, 0.5f}},
        {"Shape: RectangleUniform, Range: [2, 1]", 0.25f, {1, 0.5f}},
        {"Shape: Position, From: [1, 1], To: [3, 5], MoveMode: Y", 1.5f, {0, 7}},
        {"Shape: Path, PathEditor: {Path: [[0, 0, 0], [1, 0, 0], [1, 1, 0]]}", 1.75f, {1, 0.5f}},
    };
    for (const auto& [fields, value, point] : cases) {
        // Doubled braces are literal ones for Format, so the fields end up inside a single pair.
        const auto animator = Animator(Format("PositionSettings: {{{0}}}", fields));
        animator->PositionSettings.Apply(animator->Target(), value);
        EXPECT_LT(glm::distance(Vector2(animator->Target().LocalPosition()), point), 0.01f) << fields;
    }
}

TEST_F(AnimatorsTest, RestsAtTheEndPoseUntilItIsPlayed) {
    const auto animator = Animator(R"(GlobalTimeSettings: {PlayMode: OnPlay, Loops: 1, EaseFunction: Linear},
        Scale: true, ScaleSettings: {ScaleRange: [0, 2]},
        Rotation: true, RotationSettings: {AdvancedTiming: true, TimeSettings: {FirstDelay: 0.75, EaseFunction: Linear}})");
    RunSeconds(1);
    // Nothing has been played yet, but the scale already shows the end of its range.
    EXPECT_EQ(animator->Target().LocalScale(), Vector3(2));

    animator->Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(animator->Target().LocalScale().x, 1, 0.05f);
    EXPECT_EQ(animator->Target().LocalAngles().z, 0);
    RunSeconds(0.5f);
    // The rotation has its own delay of 0.75, so after 1 second it is a quarter through its turn,
    // at about -90 degrees.
    EXPECT_NEAR(animator->Target().LocalAngles().z, -90, 10);
}

TEST_F(AnimatorsTest, ActionsRunFromTheLastAndMayResetTheirOwnAnimator) {
    // The End entry for Position never fires, as only Scale is animated. The two for Scale run
    // last to first, so [1, 1] is written after [2, 2] and remains. The Enable entry resets the
    // animator that is running it.
    const auto animator = Animator(R"(Scale: true, GlobalTimeSettings: {Loops: 1}, Actions: [
        {Event: Enable, Target: Scale, ActionType: ResetTimer, AnimatorToReset: [.]},
        {Event: End, Target: Position, ActionType: Position, Position: [9, 9]},
        {Event: End, Target: Scale, ActionType: Position, Position: [1, 1]},
        {Event: End, Target: Scale, ActionType: Position, Position: [2, 2]}])");
    RunSeconds(0.9f);
    EXPECT_EQ(animator->Target().LocalPosition(), Vector3(0));
    RunSeconds(0.2f);
    EXPECT_EQ(animator->Target().LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(AnimatorsTest, AClipEndsOnItsLastOrFirstFrameAndALoopOnlyWhenStopped) {
    AddAssets("Slide: {class: AnimationClip, Tracks: [{Field: Position.x, Keys: [[0, 1], [1, 5]]}]}");
    // The clip moves x from 1 to 5 in a second. A clip normally rests at 5, with
    // OnComepleteAnimationDefault it returns to 1, and a loop does not complete by itself.
    const std::tuple<const char*, int, float> cases[] = {
        {"WrapMode: Default", 1, 5}, {"OnComepleteAnimationDefault: true", 1, 1}, {"WrapMode: Loop", 0, 5}};
    for (const auto& [fields, completionsUnstopped, x] : cases) {
        const auto player = Spawn<AnimationBasic>(Format("AnimationBasic: {{Animations: [Slide], {0}}}", fields));
        int completions = 0;
        player->SIGNAL_ANIMATION_COMPLETED.Subscribe([&] { ++completions; });
        player->PlayOnIndex();
        RunSeconds(0.5f);
        // Starts the clip over, so 0.7 seconds later it is still running, although 1.2 seconds
        // have passed since the first start.
        player->PlayOnIndexForce();
        RunSeconds(0.7f);
        EXPECT_EQ(completions, 0) << fields;
        RunSeconds(1.6f);
        EXPECT_EQ(completions, completionsUnstopped) << fields;

        player->StopCurrentAnimation();
        Step(3);
        // Stopping completes the loop, but must not complete the finished clips a second time.
        EXPECT_EQ(completions, 1) << fields;
        EXPECT_EQ(player->GetTransform()->LocalPosition().x, x) << fields;
        EXPECT_FALSE(player->GetComponent<ClipPlayer>()) << fields;
    }
}

TEST_F(AnimatorsTest, TheOlderAnimatorsPulseAndComplete) {
    const Ref<Transform> pulse = Spawn("TransformAnimator: {AnimateScale: true, ScaleY: false}")->GetTransform();
    const Ref<Transform> spin = Spawn("ScaleComponentOld: {AnimateRotation: true, RotationSpeed: 4}")->GetTransform();
    Step(37);
    EXPECT_NEAR(pulse->LocalScale().x, 1.25f, 0.005f);
    EXPECT_EQ(pulse->LocalScale().y, 1);
    // The 55.5 degrees over 37 frames come to 1.5 a frame.
    EXPECT_NEAR(spin->LocalAngles().z, 55.5f, 0.1f);

    TimingWrapper timing;
    timing.AnimationType = TimingWrapper::AnimationTypes::HALF_SIN;
    timing.Repeats = 1;
    int completions = 0;
    timing.COMPLETED_ANIMATION.Subscribe([&] { ++completions; });
    // The wrapper is used here without a component around it, so the test has to start it by hand.
    timing.OnEnable();
    // A half sine a quarter of the way through is the sine of 45 degrees.
    EXPECT_NEAR(timing.Update(0.25f), 0.707f, 0.001f);
    for (int frame = 0; frame < 8; ++frame) {
        timing.Update(0.25f);
    }
    EXPECT_EQ(timing.T(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorsTest, APathIsReadBackFromItsLineFlatAndWithoutRepeats) {
    using Points = std::vector<Vector3>;
    const Ref<SceneObject> object = SceneObject::Create("Path");
    PathVisualEditor editor;
    // Dropping z makes the second and third points equal, and the last equal to the first; both
    // repeats are left out.
    editor.Update(*object, true, {{0, 0, 3}, {1, 0, 0}, {1, 0, 5}, {0, 0, 0}});
    EXPECT_EQ(editor.Path, (Points{{0, 0, 0}, {1, 0, 0}}));

    // The first Update gave the object its line. Points changed there win over the path passed in,
    // and Loop closes the result by adding the first point at the end.
    object->GetComponent<LineRenderer>()->SetPoints({{0, 0, 0}, {2, 2, 0}});
    editor.Loop = true;
    editor.Update(*object, true, editor.Path);
    EXPECT_EQ(editor.Path, (Points{{0, 0, 0}, {2, 2, 0}, {0, 0, 0}}));
}

} // namespace
