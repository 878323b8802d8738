/*
 * Draws small scenes into an offscreen window and compares captured pixels, draw call counts and
 * stored values with numbers worked out by hand. The fixture owns the window and adds a renderer
 * to the runtime. A typical test builds a scene from text, changes a component, lets Step or
 * RunSeconds carry the change into a frame, and then captures. Several tests walk a table of cases
 * on a single component, so what one case leaves behind is there when the next begins.
 */
#include "framework/visuals/DynamicMaterial.h"

#include "engine/app/Window.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/visuals/MonoGraphic.h"
#include "framework/visuals/animators/ColorAnimators.h"
#include "framework/visuals/decor/ParticleSea.h"
#include "framework/visuals/legacy/DynamicMaterialOld.h"
#include "framework/visuals/legacy/MaterialAnimatorsOld.h"
#include "support/Looks.h"

using namespace Engine;
using namespace Zelkra;

namespace {

/// A band of (0.8, 0.4, 0.2) over a page of (0.2, 0.4, 0.7), drawn with the real graphics driver.
class DynamicMaterialTest : public Testing::CanvasFixture {
protected:
    DynamicMaterialTest() : CanvasFixture(Shipped::Yes) {}
    // The runtime has to go first, since it holds the renderer that was built on m_Window. Without
    // this reset the window, a member of this class, would be destroyed before the base class lets
    // go of the runtime.
    ~DynamicMaterialTest() override { m_Runtime.reset(); }

    // The text in `more` is spliced in after the band's material, inside the braces of Band, so it
    // must start with a comma. The returned material is the one on Band.
    Ref<DynamicMaterial> ShowBand(const std::string& more = "") {
        Show("{Page: {Image: {Color: [0.2, 0.4, 0.7, 1]}}, Band: {rect: {size: [1920, 400]}, Image: {}, "
             "DynamicMaterial: {Color: [0.8, 0.4, 0.2, 1]}" +
             more + "}}");
        return At<DynamicMaterial>("Band");
    }
    // Captures the screen anew on each call. Row 54 is the middle of the 108 rows and column 96
    // the middle of the 192 columns; tests that compare two sides pass 48 and 144.
    static Color Pixel(int x = 96) { return Screen::Capture({192, 108})->GetPixel(x, 54); }
    // The renderer is set to draw on changes, so the scene is marked as changed before the step.
    // Otherwise the count could belong to an earlier frame.
    int DrawCalls() {
        Scenes::MarkChanged();
        Step();
        return m_Renderer.Statistics().DrawCalls;
    }

    // Must stay declared above m_Renderer, whose initializer takes the window.
    Window m_Window{Window::Kind::Offscreen, "", {.WindowSize = {192, 108}}};
    Renderer& m_Renderer = m_Runtime->Add(std::make_unique<Renderer>(m_Window, Renderer::Drawing::EveryChange));
};

TEST_F(DynamicMaterialTest, DrawsEachColorOperationAndFastBlend) {
    // The numbers after the color are hue, added brightness, multiplied brightness and contrast;
    // the one before it is saturation. Grey is the mean of the largest and smallest channel: (0.8
    // + 0.2) / 2 = 0.5, and adding -0.3 gives 0.2. A contrast of 0.1 doubles the distance from
    // 0.5, so 0.8, 0.4, 0.2 become 1.1, 0.3, -0.1 and are clamped to 1, 0.3, 0. With the alpha of
    // 80 the band covers half of the page: 0.5 * 0.5 + 0.2 * 0.5 = 0.35. Overlay here is twice the
    // product, 2 * 0.2 * 0.7 = 0.28 in blue.
    const std::pair<const char*, Color> cases[] = {
        {"On|Alpha|0|CC6633FF|0|0|0|0|Off", {0.8f, 0.4f, 0.2f}},
        {"On|Alpha|-1|CC6633FF|0|0|0|0|Off", {0.5f, 0.5f, 0.5f}},
        {"On|Alpha|-1|CC6633FF|0|-0.3|0|0|On", {0.2f, 0.2f, 0.2f}},
        {"On|Alpha|0.1|CC6633FF|0|0|0|0|Off", {0.89f, 0.37f, 0.11f}},
        {"On|Alpha|0|CC6633FF|0.66667|0|0|0|Off", {0.2f, 0.8f, 0.4f}},
        {"On|Alpha|0|CC6633FF|0|0|0.2|0|Off", {1, 0.8f, 0.4f}},
        {"On|Alpha|0|CC6633FF|0|0|-0.5|0|Off", {0.4f, 0.2f, 0.1f}},
        {"On|Alpha|0|CC6633FF|0|0|0|0.1|Off", {1, 0.3f, 0}},
        {"On|Alpha|0|CC663380|0|0|0|-1|Off", {0.35f, 0.45f, 0.6f}},
        {"On|NoAlpha|0|CC663380|0|0|0|0|Off", {0.8f, 0.4f, 0.2f}},
        {"On|NoAlpha|0|CC663380|0|0.1|0|0|Off", {0.9f, 0.5f, 0.3f}},
        {"On|Additive|0|CC663380|0|0|0|0|On", {0.6f, 0.6f, 0.8f}},
        {"On|Additive|-1|CC6633FF|0|0|0|0|Off", {0.7f, 0.9f, 1}},
        {"On|Multiply|0|CC663380|0|0|0|0|Off", {0.18f, 0.28f, 0.42f}},
        {"On|Multiply|-1|CC6633FF|0|0|0|0|Off", {0.1f, 0.2f, 0.35f}},
        {"On|Multiply|-1|CC6633FF|0|0|0|0|On", {0.1f, 0.2f, 0.35f}},
        {"On|Overlay|0|CC6633FF|0|0|0|0|Off", {0.32f, 0.32f, 0.28f}},
        {"On|Overlay|0|CC6633FF|0|0.1|0|0|Off", {0.36f, 0.4f, 0.42f}},
        {"On|Overlay|0|CC6633FF|0|0.1|0|0|On", {0.36f, 0.4f, 0.42f}},
        {"Off|Difference|-1|CC6633FF|0|0.1|0|0|Off", {0.4f, 0.2f, 0.1f}},
    };
    // One material takes the codes in turn, so a value left over from the previous row would show
    // in the next pixel.
    const auto material = ShowBand();
    for (const auto& [code, color] : cases) {
        material->SetColorCode(code);
        Step();
        EXPECT_THAT(Pixel(), Looks(color)) << code;
    }
}

TEST_F(DynamicMaterialTest, DrawsEachLayerBlend) {
    using enum BlendModeFast::LayerBlendMode;
    // `using enum` brings in a blend mode called Color, which hides the type, hence Engine::Color.
    // The band is the upper layer: Subtract gives 0.7 - 0.2 = 0.5 in blue, and Divide 0.2 / 0.8 =
    // 0.25 in red. Darken picks the smaller value channel by channel, while DarkerColor takes one
    // of the two colors whole.
    const std::pair<BlendModeFast::LayerBlendMode, Engine::Color> cases[] = {
        {Darken, {0.2f, 0.4f, 0.2f}},
        {Multiply, {0.16f, 0.16f, 0.14f}},
        {ColorBurn, {0, 0, 0}},
        {LinearBurn, {0, 0, 0}},
        {DarkerColor, {0.2f, 0.4f, 0.7f}},
        {Lighten, {0.8f, 0.4f, 0.7f}},
        {Screen, {0.84f, 0.64f, 0.76f}},
        {ColorDodge, {1, 0.667f, 0.875f}},
        {LinearDodge, {1, 0.8f, 0.9f}},
        {LighterColor, {0.8f, 0.4f, 0.2f}},
        {Overlay, {0.32f, 0.32f, 0.52f}},
        {SoftLight, {0.348f, 0.352f, 0.574f}},
        {HardLight, {0.68f, 0.32f, 0.28f}},
        {VividLight, {0.5f, 0.25f, 0.25f}},
        {LinearLight, {0.8f, 0.2f, 0.1f}},
        {PinLight, {0.6f, 0.4f, 0.4f}},
        {Difference, {0.6f, 0, 0.5f}},
        {Exclusion, {0.68f, 0.48f, 0.62f}},
        {Subtract, {0, 0, 0.5f}},
        {Divide, {0.25f, 1, 1}},
        {Hue, {0.625f, 0.291f, 0.125f}},
        {Saturation, {0.165f, 0.405f, 0.765f}},
        {Color, {0.675f, 0.275f, 0.075f}},
        {Luminosity, {0.325f, 0.525f, 0.825f}},
    };
    const auto material = ShowBand();
    for (const auto& [mode, color] : cases) {
        material->SetBlendMode(mode);
        Step();
        EXPECT_THAT(Pixel(), Looks(color)) << EnumName(mode);
    }
    // HardMix turns a channel on when both layers add up to 1. The band's usual red would land
    // exactly on that edge, 0.8 + 0.2, so this case uses another color: about 1.1, 1.1 and 0.9
    // give 1, 1, 0.
    material->SetColorCode("Off|HardMix|0|E6B333FF|0|0|0|0|Off");
    Step();
    EXPECT_THAT(Pixel(), Looks(Engine::Color{1, 1, 0}));
}

TEST_F(DynamicMaterialTest, OnlyMoreThanATintOrGreyCostsADrawCall) {
    const auto material = ShowBand();
    EXPECT_EQ(DrawCalls(), 1);
    // Full grey still shares the single draw call of page and band. The added brightness below is
    // what splits them into two.
    material->Saturation = -1;
    EXPECT_EQ(DrawCalls(), 1);
    material->BrightnessAddictive = -0.3f;
    EXPECT_EQ(DrawCalls(), 2);
    material->SetEnabled(false);
    EXPECT_EQ(DrawCalls(), 1);
    material->SetEnabled(true);
    // The settings outlast being disabled: grey 0.5 less 0.3 is 0.2 again.
    EXPECT_THAT(Pixel(), Looks(Color{0.2f, 0.2f, 0.2f}));
}

TEST_F(DynamicMaterialTest, ItsColorAndTheGraphicsFollowEachOther) {
    const auto material = ShowBand();
    material->Color = {0.2f, 0.4f, 0.8f};
    Step();
    EXPECT_EQ(At<Image>("Band")->GetColor(), (Color{0.2f, 0.4f, 0.8f}));
    // Now the other way round: the alpha set on the image has to arrive in the material's color.
    At<Image>("Band")->SetAlpha(0.5f);
    Step();
    EXPECT_EQ(material->Color.a, 0.5f);

    material->DoAlpha(0, 2);
    // The second fade must replace the first. If both ran, the first would still be pulling the
    // alpha towards 0 when it is read after one second.
    material->DoAlpha(1, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(At<Image>("Band")->Alpha(), 1);
}

TEST_F(DynamicMaterialTest, AFaultyColorCodeIsNeverKept) {
    // A code with too few fields is dropped whole, so the -1 of the first row is lost. With nine
    // fields, each bad one falls back alone: in the last row the color becomes white and "0,5"
    // becomes 0, while the -1 stays.
    const std::pair<const char*, const char*> cases[] = {
        {"On|Alpha|-1|FFFFFFFF|0|0|0|0", "On|Alpha|0|FFFFFFFF|0|0|0|0|Off"},
        {"Off|colorburn|0.25|F008|0|0|0|-1|On", "Off|ColorBurn|0.25|FF000088|0|0|0|-1|On"},
        {"on|Alpha|1|FFFFFFFF|0|0|0|0|Off", "Off|Screen|0|FFFFFFFF|0|0|0|0|Off"},
        {"On|2|-1|nonsense|0,5|1|0|0|Off", "On|Additive|-1|FFFFFFFF|0|0|0|0|Off"},
    };
    for (const auto& [code, kept] : cases) {
        const auto material = Spawn<DynamicMaterial>("DynamicMaterial: {}");
        material->SetColorCode(code);
        EXPECT_EQ(material->GetColorCode(), kept);
        // Feeding the kept code back must change nothing, so what is written can also be read.
        material->SetColorCode(material->ColorCode());
        EXPECT_EQ(material->GetColorCode(), kept);
    }
}

TEST_F(DynamicMaterialTest, AnAnimatorWorksByOffsetsAndTakesThemBack) {
    // Both ends of FromTo are equal, so the offset is 0.1 at whatever moment the pixel is taken.
    const auto material = ShowBand(", DynamicMaterialAnimator: {Transition: BrightnessAdditive, FromTo: [0.1, 0.1]}");
    Step(2);
    EXPECT_THAT(Pixel(), Looks(Color{0.9f, 0.5f, 0.3f}));
    // The pixel is brighter, yet the material's own value is untouched; the offset is held apart
    // from it.
    EXPECT_EQ(material->BrightnessAddictive, 0);
    At<DynamicMaterialAnimator>("Band")->SetEnabled(false);
    Step();
    EXPECT_THAT(Pixel(), Looks(Color{0.8f, 0.4f, 0.2f}));
}

TEST_F(DynamicMaterialTest, AShineCrossesTheGraphicAndCostsNothingBetweenPasses) {
    // Linear easing ties the shine's place to the time, so it is at the left after 0.32 s and at
    // the right after 0.67 s. The delay of 5 keeps a second pass out of the count at the end.
    ShowBand(", ShinyAnimator: {ShinyType: LEFT, GlobalTimeSettings: {EaseFunction: Linear, Delay: 5}}");
    At<Image>("Band")->SetSprite(Content::Get<Sprite>("skin/white"));
    RunSeconds(0.32f);
    EXPECT_THAT(Pixel(48), Looks(Color::White()));
    EXPECT_THAT(Pixel(144), Looks(Color{0.8f, 0.4f, 0.2f}));
    RunSeconds(0.35f);
    EXPECT_THAT(Pixel(48), Looks(Color{0.8f, 0.4f, 0.2f}));
    EXPECT_THAT(Pixel(144), Looks(Color::White()));
    RunSeconds(1);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(DynamicMaterialTest, AGroupRecolorsAllBelowItUntilItIsDisabled) {
    // Red replaces the icon's blue; multiplying the two would give black.
    Show("{Group: {DynamicMaterialGroup: {Color: '#f00'}, children: {Icon: {Image: {Color: '#00f'}}}}}");
    for (const bool enabled : {true, false, true}) {
        At<DynamicMaterial>("Group")->SetEnabled(enabled);
        Step();
        EXPECT_THAT(Pixel(), Looks(enabled ? Color{1, 0, 0} : Color{0, 0, 1}));
    }
}

TEST_F(DynamicMaterialTest, AnOlderMaterialDrawsItsColorCodeAsFarAsThatIsRight) {
    // The third value is the code expected back, or null when it is the one that was set. The last
    // two rows depend on the row before them: a code with a field missing changes nothing, and one
    // with an unreadable number keeps the fields ahead of it, here NONE, and leaves the rest as it
    // was. In this older form a contrast of 1 is neutral and -0.25 halves the color.
    const std::tuple<const char*, Color, const char*> cases[] = {
        {"NORMAL#0#CC6633FF#0#0#0#1#False#False", {0.8f, 0.4f, 0.2f}, nullptr},
        {"NORMAL#1#CC6633FF#0#-0.3#0#1#True#False", {0.2f, 0.2f, 0.2f}, nullptr},
        {"NORMAL#0#CC6633FF#0.66667#0#0#1#False#False", {0.2f, 0.8f, 0.4f}, nullptr},
        {"NORMAL#0#CC6633FF#0#0#-0.25#1#False#False", {0.4f, 0.2f, 0.1f}, nullptr},
        {"NONE#0#CC663380#0#0#0#2#False#False", {1, 0.3f, 0}, nullptr},
        {"add#0#CC663380#0#0#0#1#TRUE#false", {0.6f, 0.6f, 0.8f}, "ADD#0#CC663380#0#0#0#1#True#False"},
        {"NORMAL#0#FFFFFFFF#0#0#0#1#False", {0.6f, 0.6f, 0.8f}, "ADD#0#CC663380#0#0#0#1#True#False"},
        {"NONE#0,5#FFFFFFFF#0#0#0#1#False#False", {0.8f, 0.4f, 0.2f}, "NONE#0#CC663380#0#0#0#1#True#False"},
    };
    Show("{Page: {Image: {Color: [0.2, 0.4, 0.7, 1]}}, Band: {Image: {}, DynamicMaterial2Old: {}}}");
    for (const auto& [code, color, kept] : cases) {
        At<DynamicMaterial2Old>("Band")->SetColorCode(code);
        Step();
        EXPECT_THAT(Pixel(), Looks(color)) << code;
        EXPECT_EQ(At<DynamicMaterial2Old>("Band")->ColorCode(), kept ? kept : code);
    }
}

TEST_F(DynamicMaterialTest, AnOlderGroupMultipliesTheColorsOfAllThatItDoesNotIgnore) {
    Show("{Group: {DynamicMaterialMultiOld: {Color: [0.5, 0.5, 1, 1], IngonreList: [Right]}, children: {"
         "Left: {Image: {Color: [0.8, 0.4, 0.2, 1]}}, Right: {rect: {anchor: right, size: 600}, Image: {}}}}}");
    // Channel by channel: 0.8 * 0.5, 0.4 * 0.5 and 0.2 * 1.
    EXPECT_THAT(Pixel(48), Looks(Color{0.4f, 0.2f, 0.2f}));
    EXPECT_THAT(Pixel(180), Looks(Color::White()));
    // Reaches the group's component by its place, so it must remain the last one on that object.
    At("Group")->GetSceneObject()->Components().back()->SetEnabled(false);
    Step();
    EXPECT_THAT(Pixel(48), Looks(Color{0.8f, 0.4f, 0.2f}));
}

TEST_F(DynamicMaterialTest, AnOlderAnimatorRestsBetweenRunsAndReportsItsEndOnce) {
    Show("{Band: {Image: {Sprite: skin/white}, DynamicMaterialOld: {Color: [0.2, 0.2, 0.2, 1], Brightness: 0.1}, "
         "DynamicMaterialAnimatorOld: {AutoAnimationBrightness: true, BrightnessOverride: [0, 0.4], RepeatsBrightness: "
         "2, "
         "DelayBrightness: 1, AutoAnimationShiny: true, RepeatsShiny: 1, FirstDelayShiny: 5, LightBump: 0}}}");
    int completions = 0;
    At<DynamicMaterialAnimatorOld>("Band")->SIGNAL_COMPLTED.Subscribe([&] { ++completions; });
    // The seconds count from the previous row, so the samples fall at 0.5, 1.5, 2.5, 5.32 and
    // 7.32. At rest the grey is 0.2 + 0.1 = 0.3, and at a peak 0.4 more. Both brightness runs are
    // over by 5.32, but the end is reported only after the shine.
    const std::tuple<float, float, int> moments[] = {
        {0.5f, 0.7f, 0}, {1, 0.3f, 0}, {1, 0.7f, 0}, {2.82f, 1, 0}, {2, 0.3f, 1}};
    for (const auto& [seconds, grey, completed] : moments) {
        RunSeconds(seconds);
        EXPECT_THAT(Pixel(), Looks(Color{grey, grey, grey})) << Time::SinceStart();
        EXPECT_EQ(completions, completed);
    }
}

TEST_F(DynamicMaterialTest, AnAlphaMaskDriftsAndRepeats) {
    Show("{Page: {Image: {Color: '#000'}}, Mist: {Image: {Sprite: backdrops/hub}, "
         "AlphaMaskBasic: {Mask: textures/ShinyLeft, OffsetXSpeed: 0.5}}}");
    // The page is black, so the pixel is the sprite scaled by the mask, and the ratio compares the
    // mask alone. At 0.5 a second the mask is half a width on after one second and back where it
    // began after two.
    const float before = Pixel(48).b;
    RunSeconds(1);
    EXPECT_NEAR(Pixel(48).b / before, 3, 0.4f);
    RunSeconds(1);
    EXPECT_NEAR(Pixel(48).b, before, 0.01f);
}

TEST_F(DynamicMaterialTest, AParticleSeaOutlivesItsParticlesAndCanBeCalmed) {
    const auto sea = Spawn<ParticleSea>("{ParticleSystem: {}, ParticleSea: {ParticleSystem: .}}");
    const std::vector<Particle>& particles = sea->GetComponent<ParticleSystem>()->Particles();
    RunSeconds(1.5f);
    // Asserted, not expected, because back() on an empty vector is undefined.
    ASSERT_EQ(particles.size(), 625u);
    EXPECT_GT(particles.back().Position.y, 0);
    sea->DOPlay(false, 1, 1, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(particles.back().Position, Vector3(6, 0, 6));
}

TEST_F(DynamicMaterialTest, ARawImageShowsItsTextureRecolored) {
    Show("{Band: {RawImage: {}, DynamicMaterial: {BrightnessMultiply: -0.5}}}");
    const auto texture = Texture::Create({1, 1});
    texture->SetPixel(0, 0, {0.8f, 0.4f, 0.2f, 1});
    At<DynamicMaterial>("Band")->GetRendererWrapper().SetTexture(texture);
    Step();
    EXPECT_THAT(Pixel(), Looks(Color{0.4f, 0.2f, 0.1f}));
}

TEST_F(DynamicMaterialTest, PlainGraphicsFadeByACurveAGroupOrATween) {
    // The fade takes one second and runs once: half gone at 0.5 s, and still at 0 at 1.1 s, after
    // its end. The tween of 0.2 s is over by the first check, so its alpha can be compared
    // exactly.
    Show(R"({Curve: {Image: {}, ColorBasicAnimator: {GlobalTimeSettings: {Loops: 1, EaseFunction: Linear}}},
             Group: {AlphaGroup: {Alpha: 0.25}, children: {Icon: {Image: {}}}}, Tween: {Image: {}, MonoGraphic: {}}})");
    At<MonoGraphic>("Tween")->DOFade(0.75f, 0.2f);
    RunSeconds(0.5f);
    EXPECT_NEAR(At<Image>("Curve")->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(At<Image>("Group/Icon")->Alpha(), 0.25f);
    EXPECT_EQ(At<Image>("Tween")->Alpha(), 0.75f);
    RunSeconds(0.6f);
    EXPECT_EQ(At<Image>("Curve")->Alpha(), 0);
}

} // namespace
