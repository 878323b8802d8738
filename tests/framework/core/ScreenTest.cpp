/*
 * Checks how a canvas made for a reference size is fitted to the screen. The fit is first computed
 * as plain numbers, a scale and a shift, and then seen at work in spawned scenes, where the scaler
 * needs a camera and a canvas before it publishes a scale. Further components beside or below the
 * scaler read the result and adjust rounds, backdrops and lists. A small blur of textures is
 * tested on its own.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/screen/CanvasScalerCustom.h"
#include "framework/core/screen/ScaleComponents.h"
#include "framework/core/screen/ScreenSizeHelper.h"
#include "framework/core/screen/ScreenshotHelper.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

using CanvasScalerTest = Testing::EngineTest;

// The scale is the usable screen size divided by the reference size, per axis. Usable means an
// aspect from 1.59 to 2.3 and no bottom inset. At 3000 by 1000 the aspect of 3 is cut to 2.3,
// which leaves a width of 2300. At 1920 by 1920 the aspect of 1 is too narrow, so the height is
// cut to 1920 / 1.59. An inset of 108 leaves 972 of 1080, hence 0.9, and moves the middle up by
// half the inset, 54.
TEST_F(CanvasScalerTest, StretchesOnlyWithinTheAspectLimitsAndClearsTheInsets) {
    struct Case {
        Vector2 Screen;
        float Bottom;
        Vector2 Scale;
        float ShiftY;
    };
    const Case cases[] = {
        {{1920, 1080}, 0, {1, 1}, 0},
        {{2160, 1080}, 0, {1.125f, 1}, 0},
        {{3000, 1000}, 0, {2300 / 1920.0f, 1000 / 1080.0f}, 0},
        {{1920, 1920}, 0, {1, 1920 / 1.59f / 1080}, 0},
        {{1920, 1080}, 108, {1, 0.9f}, 54},
    };
    CanvasScalerSettings settings;
    settings.RefrenceWidth = 1920;
    settings.RefrenceHeight = 1080;
    for (const Case& each : cases) {
        settings.ShiftYBottom = each.Bottom;
        const CanvasFit fit = CanvasFit::Compute(settings, each.Screen);
        EXPECT_LT(glm::distance(fit.Scale, each.Scale), 1e-4f) << each.Screen.x;
        EXPECT_NEAR(fit.Shift.y, each.ShiftY, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, TakesTheInjectedCameraAndPaintsOverWhatIsLeftFree) {
    // The scaler names no camera itself. The injector hands it over through the CameraConsumer
    // that sits on the same object.
    const auto scaler = Spawn<CanvasScalerCustom>(R"(
children:
  Camera: {tag: MainCamera, Camera: {}}
  Injector: {CameraInjector: {NeedCamera: [Canvas]}}
  Canvas:
    rect: {size: [960, 540]}
    Canvas: {Mode: World}
    CameraConsumer: {}
    CanvasScalerCustom:
      Canvas: .
      Settings: {RefrenceWidth: 960, RefrenceHeight: 540, ShiftYBottom: 135, BlackBorder: true})");
    Step();

    // Half the screen height of 1080, so that one world unit is one pixel.
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 540);
    // The canvas grows to the screen's shape instead of being stretched to it.
    EXPECT_EQ(ScreenSizeHelper::GetCanvasScale(), Vector3(1.75f));
    // The inset of 135 leaves 945 of the 1080 pixels, and 945 / 540 gives the scale of 1.75. The
    // rect is widened to 1920 / 1.75, so that after scaling it fills the full width.
    EXPECT_NEAR(scaler->GetTransform()->GetRect()->Size().x, 1920 / 1.75f, 1e-2f);
    // Only the bottom has free space, so a single border is made.
    ASSERT_EQ(scaler->GetTransform()->ChildCount(), 1);
    const auto border = scaler->GetTransform()->Find("~Bottom");
    // The strip is 135 high and starts at the lower edge, -540, which puts its middle at -472.5.
    EXPECT_NEAR(border->Position().y, -540 + 135 / 2.0f, 1e-2f);
    EXPECT_NEAR(border->WorldScale().y, 135, 1e-2f);
}

TEST_F(CanvasScalerTest, WarnsOnceOfWhatIsMissingAndPublishesNothing) {
    // A camera object stands in the scene in each case, but it counts as missing until the field
    // names it. With neither field set, the camera is the one reported.
    const std::pair<const char*, const char*> cases[] = {
        {"{Settings: {}}", "Camera object not setup"},
        {"{Canvas: ., Settings: {}}", "Camera object not setup"},
        {"{Camera: Camera, Settings: {}}", "Canvas object not setup"},
    };
    for (const auto& [fields, warning] : cases) {
        std::vector<std::string> lines;
        const Console::Sink before =
            Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
        const auto root = Spawn(std::string(R"(
children:
  Camera: {Camera: {}}
  Canvas:
    rect: {size: [960, 540]}
    Canvas: {Mode: World}
    CanvasScalerCustom: )") + fields);
        // Several steps, because a warning repeated on each frame would show up as extra lines.
        Step(3);
        Console::SetSink(before);

        EXPECT_EQ(lines, std::vector<std::string>{warning}) << fields;
        EXPECT_EQ(ScreenSizeHelper::GetCanvasScale(), Vector3(1));
        ObjectExtensions::DestroySave(root);
        // The step lets the destruction take effect before the next case spawns its own scene.
        Step();
    }
}

TEST(LinearBlurTest, AveragesASquareAndRepeatsTheEdges) {
    const auto image = Texture::Create({4, 3});
    image->SetPixel(0, 0, Color::White());
    // With 0 as the last argument the picture comes back as it was passed in.
    EXPECT_EQ(LinearBlur::Blur(image, 1, 0), image);

    const auto blurred = LinearBlur::Blur(image, 1, 1);
    // The 3 by 3 square around the corner reaches over two edges, where the corner pixel is
    // repeated. It is counted 2 by 2 times, so 4 of 9 samples are white. From 1, 1 it is met once,
    // and from 2, 0 not at all.
    EXPECT_NEAR(blurred->GetPixel(0, 0).r, 4 / 9.0f, 0.01f);
    EXPECT_NEAR(blurred->GetPixel(1, 1).g, 1 / 9.0f, 0.01f);
    EXPECT_EQ(blurred->GetPixel(2, 0), Color::Black());
}

TEST_F(CanvasScalerTest, ItsCompanionsMakeUpForTheStretch) {
    const auto scaler = Spawn<CanvasScalerCustom>(R"(
children:
  Camera: {Camera: {}}
  Canvas:
    rect: {size: [960, 540]}
    Canvas: {Mode: World}
    CanvasScalerCustom:
      Canvas: .
      Camera: Camera
      Settings: {RefrenceWidth: 960, RefrenceHeight: 540, ShiftYBottom: 135}
    CanvasScalerAdvanced: {ShiftYBottom: 108, ScrollItems: [List]}
    children:
      Round: {rect: {}, ScaleConstantRatio: {}}
      Follower: {rect: {}, ScaleCustomByCanvas: {}}
      Backdrop: {rect: {}, Image: {}, ScaleImageFullscreen: {}}
      Square: {rect: {}, Image: {KeepAspect: true}, ScaleImageFullscreen: {}}
      List: {rect: {}})");
    const std::shared_ptr<Sprite> square = Sprite::Create(Texture::Create({100, 100}));
    // The picture is set before the steps, since the size that covers the screen depends on its
    // aspect.
    scaler->GetTransform()->Find("Square")->GetComponent<Image>()->SetSprite(square);
    Step(2);
    scaler->GetComponent<CanvasScalerAdvanced>()->Refresh();
    const auto child = [&](const char* name) { return scaler->GetTransform()->Find(name); };

    // The scaler itself stands at 1.75, from (1080 - 135) / 540. The list follows the advanced
    // scaler's own inset of 108 instead: 972 / 1080 gives 0.9, and the shift of 54 times 0.9 gives
    // 48.6.
    const std::pair<Vector2, Vector2> cases[] = {
        {child("Round")->WorldScale(), {1.75f, 1.75f}},
        {child("Follower")->LocalScale(), {1.75f, 1.75f}},
        {child("Backdrop")->GetRect()->Size() * Vector2(child("Backdrop")->WorldScale()), {1920, 1080}},
        {child("Backdrop")->Position(), {0, 0}},
        // A picture that keeps its aspect covers the screen, and is cut at two edges.
        {child("Square")->GetRect()->Size() * Vector2(child("Square")->WorldScale()), {1920, 1920}},
        {child("List")->LocalScale(), {0.9f, 0.9f}},
        {child("List")->LocalPosition(), {0, 48.6f}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_LT(glm::distance(actual, expected), 1e-2f) << expected.x << ", " << expected.y;
    }
}

} // namespace
