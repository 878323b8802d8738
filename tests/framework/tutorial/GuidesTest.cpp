/*
 * Checks guides that cover the screen and leave a hole over a target. Stage builds a host with two
 * targets, a guide under test and a cover above it; the guide calls the host's methods by name to
 * get targets and to report clicks. Tests with the plain guide set the target themselves, while
 * the quick and the steps guide fetch theirs through Next. What was heard is gathered in a string,
 * so order and number are checked together.
 */
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "framework/components/FocusedRectView.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/SceneGuides.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

/// Hands out its children as targets, once it has been asked often enough, and writes down what it hears.
class GuideHost final : public Component {
public:
    // The guides' callback fields name these methods in text, so a method has to be listed here to
    // be found.
    static void Describe(Class<GuideHost>& type) {
        type.Field("Refusals", &GuideHost::Refusals)
            .Method("Next", &GuideHost::Next)
            .Method("Count", &GuideHost::Count)
            .Method("Stepped", &GuideHost::Stepped)
            .Method("Finished", &GuideHost::Finished);
    }

    Ref<RectTransform> Next() {
        // With Refusals at 5, calls one to five give null, the sixth gives child 0 and the seventh
        // child 1. The targets therefore have to stay the first children.
        const int child = Asked++ - Refusals;
        return child < 0 ? nullptr : GetTransform()->Child(child)->GetRect();
    }
    int Count() { return 2; }
    void Stepped(OnBoardingStepArgs args) { Heard += ToText(args.Step); }
    void Finished() { Heard += "."; }

    int Refusals = 0;
    int Asked = 0;
    std::string Heard;
};
ENGINE_CLASS(GuideHost, Component);

class GuidesTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        AddAssets(R"(
Reference: {class: ScreenSettings, ScreenWidth: 1920, ScreenHeight: 1080}
MaskMaterial: {class: Material, CutOut: Mark}
MaskedMaterial: {class: Material, CutOut: Outside})");
    }

    /// Two targets, a guide over them, and a cover over that.
    template <class Guide>
    Ref<Guide> Stage(std::string_view fields, int refusals = 0) {
        // Left is hard to fit on purpose: its pivot is at its left edge and its x scale is
        // negative. Cover comes after Guide, which puts it on top once it is active.
        m_Host = Spawn<GuideHost>(Format(R"(
rect: {{}}
Canvas: {{}}
GuideHost: {{Refusals: {2}}}
children:
  Left: {{rect: {{pos: [-500, 0], size: [100, 40], pivot: [0, 0.5], scale: [-2, 1, 1]}}}}
  Right: {{rect: {{pos: [500, 0], size: 100}}, Image: {{}}}}
  Guide: {{{0}: {{ScreenSettings: Reference, {1}}}}}
  Cover: {{active: false, Image: {{}}}})",
                                         ClassRef::Of<Guide>().Name(), fields, refusals));
        Step();
        return m_Host->GetComponentInChildren<Guide>();
    }
    Ref<RectTransform> Part(std::string_view name) const { return m_Host->GetTransform()->Find(name)->GetRect(); }
    /// `x` counts from the middle of the screen.
    void Tap(float x) {
        Input::FeedPointerDown({960 + x, 540});
        Input::FeedPointerUp({960 + x, 540});
        Step(2);
    }

    Ref<GuideHost> m_Host;
};

TEST_F(GuidesTest, TheHoleFitsItsTargetAndFollowsIt) {
    const auto guide = Stage<OnBoardingGuidePrefab>("ContinuosCheckRectPosition: true");
    guide->SetTarget(Part("Left"));
    // The rect holds the middle and the size. The middle ignores the scale, -500 + 100 / 2 = -450;
    // the size takes it without its sign, 100 * 2 = 200.
    EXPECT_EQ(guide->TutorialView()->VisibleRect(), (Rect{-450, 0, 200, 40}));

    // Replaces the target's own scale: 100 by 40 becomes 150 by 60. The target isn't set again, so
    // the new place has to come from the continuous check.
    guide->SetOverridenScale(Vector3(1.5f));
    Part("Left")->SetAnchoredPosition({0, 100});
    Step();
    EXPECT_EQ(guide->TutorialView()->VisibleRect(), (Rect{50, 100, 150, 60}));
}

TEST_F(GuidesTest, ExtraHolesLastUntilTheNextTarget) {
    const auto guide = Stage<OnBoardingGuidePrefab>("");
    const ImageMask mask{Part("Right")->GetComponent<Image>()};
    guide->SetMultipleMasks({mask});
    guide->SetTarget(Part("Left"));
    const Ref<Image> hole = guide->TutorialView()->ClickAbleAreaMask();

    // The empty mask is skipped, so two entries make one child. The main hole is switched off
    // while the extra ones stand in for it.
    guide->SetMultipleMasks({mask, {}});
    EXPECT_FALSE(hole->IsEnabled());
    ASSERT_EQ(hole->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(Vector2(hole->GetTransform()->Child(0)->Position()), Vector2(Part("Right")->Position()));

    guide->SetTarget(Part("Right"));
    Step();
    EXPECT_TRUE(hole->IsEnabled());
    EXPECT_EQ(hole->GetTransform()->ChildCount(), 0);
}

TEST_F(GuidesTest, PressesOnWhatCoversTheGuideAreNotItsOwn) {
    const auto guide = Stage<OnBoardingGuidePrefab>("");
    std::string heard;
    guide->OnClickEvent.Subscribe([&] { heard += "in "; });
    guide->OnOutsideClickEvent.Subscribe([&] { heard += "out "; });
    guide->SetTarget(Part("Right"));
    Step();
    // Uncovered, the tap at 500 falls in the hole and the one at 0 beside it. Covered, the same
    // two taps must add nothing.
    for (const bool covered : {false, true}) {
        Part("Cover")->SetObjectActive(covered);
        Tap(500);
        Tap(0);
    }
    EXPECT_EQ(heard, "in out ");
}

TEST_F(GuidesTest, AQuickGuideAsksSixTimesForItsTarget) {
    // With six refusals the guide gives up after its sixth try and shows nothing; with five, that
    // last try succeeds. Asked is 6 either way, so it also stops asking once it has a target.
    for (const int refusals : {6, 5}) {
        const auto guide = Stage<QuickOnboardingGuide>(
            "ShowCondition: [], TargetType: Callback, TargetCallback: Next, OnClick: Finished", refusals);
        RunSeconds(3);
        EXPECT_EQ(m_Host->Asked, 6);
        EXPECT_EQ(static_cast<bool>(guide->TutorialView()), refusals == 5);
        // -450 is the middle of the hole over Left.
        Tap(-450);
        EXPECT_EQ(m_Host->Heard, refusals == 5 ? "." : "");
        EXPECT_FALSE(guide->TutorialView());
    }
}

TEST_F(GuidesTest, AStepsGuideWalksItsTargetsWithOneTapEach) {
    const auto guide = Stage<StepsOnBoardingGuide>("ShowCondition: [], NextTargetCallback: Next, StepCountCallback: "
                                                   "Count, OnClick: Stepped, OnFinished: Finished");
    for (const float x : {-450, 500}) {
        // The second tap on the same place comes before the next target is ready and must not
        // count as a step. The second of waiting then brings that target in.
        Tap(x);
        Tap(x);
        RunSeconds(1);
    }
    EXPECT_EQ(m_Host->Heard, "12.");
    EXPECT_FALSE(guide->TutorialView());
}

} // namespace
