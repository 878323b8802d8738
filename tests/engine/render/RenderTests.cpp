#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorRamp.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/batching/Batcher.h"
#include "engine/render/batching/DrawList.h"
#include "engine/render/batching/DrawOrder.h"
#include "engine/render/cooked/PixelFile.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/KeptPicture.h"
#include "engine/render/gl/ProgramStore.h"
#include "engine/render/gl/Programs.h"
#include "support/EngineTest.h"
#include "support/Looks.h"
#include "support/TreeChanges.h"

#include <glm/gtc/matrix_transform.hpp>

#include <fstream>
#include <numeric>
#include <set>

using namespace Engine;
using Testing::TreeChange;

namespace {

constexpr Color s_Red{1, 0, 0}, s_Green{0, 1, 0}, s_Blue{0, 0, 1}, s_Black = Color::Black();

/// An overlay, or a thing of the world, that draws whatever a test tells it to.
class Sketch final : public Drawable {
public:
    std::function<void(Painter&)> Strokes;
    bool Overlay = true;

    void Draw(Painter& painter) override { Strokes(painter); }
    bool IsOverlay() const override { return Overlay; }
};

/// The whole height of the screen between two x.
Mesh Band(float left, float right) {
    Mesh mesh;
    mesh.AddRect({left, 0, right - left, Screen::Height()}, {0, 0, 1, 1});
    return mesh;
}

std::shared_ptr<Texture> Plain(Color color) {
    const std::shared_ptr<Texture> texture = Texture::Create({1, 1});
    texture->SetPixel(0, 0, color);
    return texture;
}

constexpr const char* s_Vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }";
constexpr const char* s_Fragment =
    "#version 300 es\nprecision mediump float;\nuniform vec4 uColor;\nout vec4 o;\nvoid main() { o = uColor; }";

/// A program linked straight from its sources, as the driver gives it.
GLuint Linked(const char* vertex, const char* fragment) {
    const GLuint linked = glCreateProgram();
    glProgramParameteri(linked, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, vertex), std::pair(GL_FRAGMENT_SHADER, fragment)}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(linked, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(linked);
    return linked;
}

/// Draws with the real graphics driver, offscreen.
class RenderTest : public Testing::EngineTest {
protected:
    RenderTest() { m_Camera->GetTransform()->SetPosition({0, 0, -10}); }
    ~RenderTest() override { m_Runtime.reset(); }

    /// A square of one unit.
    Ref<SpriteRenderer> AddSquare(Color color, Vector3 position, Ref<Transform> parent = {}) {
        const Ref<SpriteRenderer> square = SceneObject::Create("Square", parent)->AddComponent<SpriteRenderer>();
        square->SetSprite(m_White);
        square->SetSize({1, 1});
        square->SetColor(color);
        square->GetTransform()->SetPosition(position);
        return square;
    }
    void AddSketch(std::function<void(Painter&)> strokes) {
        SceneObject::Create("Sketch")->AddComponent<Sketch>()->Strokes = std::move(strokes);
    }
    std::shared_ptr<Material> MaterialOf(std::string name, std::string_view source) {
        m_Shaders.push_back(std::make_shared<Shader>(source));
        m_Shaders.back()->SetAssetName(std::move(name));
        return Material::Create(m_Shaders.back());
    }
    static Color At(float x = 960, float y = 540) {
        return Screen::Capture({192, 108})->GetPixel(static_cast<int>(x / 10), static_cast<int>(y / 10));
    }

    Window m_Window{Window::Kind::Offscreen, "", {.WindowSize = {192, 108}}};
    Renderer& m_Renderer = m_Runtime->Add(std::make_unique<Renderer>(m_Window, Renderer::Drawing::EveryChange));
    Ref<Camera> m_Camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::shared_ptr<Sprite> m_White = Sprite::Create(Plain(Color::White()));
    std::vector<std::shared_ptr<Shader>> m_Shaders;
};

TEST_F(RenderTest, SortsByLayerThenOrderThenDistanceThenHierarchy) {
    const Ref<SpriteRenderer> red = AddSquare(s_Red, {}), green = AddSquare(s_Green, {});
    EXPECT_THAT(At(), Looks(s_Green));
    red->GetTransform()->SetPosition({0, 0, -1});
    EXPECT_THAT(At(), Looks(s_Red));
    green->SetSortingOrder(1);
    EXPECT_THAT(At(), Looks(s_Green));
    red->SetSortingLayer(SortingLayer::Effects);
    EXPECT_THAT(At(), Looks(s_Red));

    const Ref<SortingGroup> group = red->GetSceneObject()->AddComponent<SortingGroup>();
    AddSquare(s_Blue, {}, red->GetTransform())->SetSortingLayer(SortingLayer::Top);
    EXPECT_THAT(At(), Looks(s_Green));
    group->SetSortingOrder(2);
    EXPECT_THAT(At(), Looks(s_Blue));
}

TEST_F(RenderTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    m_Camera->GetTransform()->SetPosition({1, -1, -10});
    m_Camera->GetTransform()->SetLocalAngles({5, 0, 20});
    const Vector3 place(4, 2, 0);
    AddSquare(s_Red, place);
    for (const bool orthographic : {true, false}) {
        m_Camera->SetOrthographic(orthographic);
        const Vector3 seen = m_Camera->WorldToScreen(place);
        EXPECT_THAT(At(seen.x, seen.y), Looks(s_Red));
        EXPECT_THAT(At(seen.x + 100, seen.y), Looks(s_Black));
        EXPECT_LT(glm::distance(m_Camera->ScreenToWorld(seen), place), 0.001f);
        EXPECT_LT(glm::distance(m_Camera->ScreenToPlane(seen), place), 0.001f);
    }
}

TEST_F(RenderTest, CameraCaptureIsUprightAndLeavesOutOverlays) {
    m_Camera->SetBackground(s_Blue);
    const Ref<LineRenderer> line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPoints({{-9, 4, 0}, {0, 4, 0}, {0, 4, 0}, {9, 4, 0}});
    line->SetWidth(2, 2);
    AddSketch([](Painter& painter) { painter.Draw(Band(0, 1920), Matrix(1), {.Tint = s_Red}); });

    const std::shared_ptr<Texture> picture = m_Camera->Capture({75, 42});
    EXPECT_THAT(picture->GetPixel(30, 36), Looks(Color::White()));
    EXPECT_THAT(picture->GetPixel(30, 5), Looks(s_Blue));
}

TEST_F(RenderTest, TexturesClipsAndLightShareDrawCalls) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int index = 0; index < 10; ++index) {
        textures.push_back(Plain({static_cast<float>(index) / 10, 0, 0}));
    }
    // Small pieces: each is cut to a hundredth of the screen or less.
    AddSketch([&](Painter& painter) {
        for (int index = 0; index < 10; ++index) {
            painter.PushClip({static_cast<float>(index) * 100, 0, 100, 100}, Matrix(1));
            painter.Draw(Band(0, 1920), Matrix(1), {textures[index].get()});
            painter.Draw(Band(0, 1920), Matrix(1), {.Tint = s_Green.WithAlpha(0.5f), .Additive = true});
            painter.PopClip();
        }
    });
    for (const float index : {0.0f, 3.0f, 7.0f, 9.0f}) {
        EXPECT_THAT(At(index * 100 + 50, 50), Looks(Color{index / 10, 0.5f, 0}));
    }
    EXPECT_THAT(At(1050, 50), Looks(s_Black));
    EXPECT_THAT(At(350, 150), Looks(s_Black));
    EXPECT_EQ(m_Renderer.Statistics().DrawCalls, 3);
}

TEST_F(RenderTest, EachBatchIsDrawnByAVariantWithItsOwnSlotsAndSteps) {
    // Between large plain bands, which sample nothing: small pieces of two textures, of three, of two where one crosses
    // its clip and one lies within it, and a greyed piece beside a text's field. Each is drawn right by its variant.
    const std::shared_ptr<Texture> red = Plain(s_Red), blue = Plain(s_Blue), grey = Plain({0.5f, 0.5f, 0.5f});
    const std::shared_ptr<Texture> field = Texture::Create({1, 1}, TextureFormat::DistanceField);
    field->SetPixel(0, 0, Color::White());
    const auto rect = [](float x, float y, float width = 80, float height = 80) {
        Mesh mesh;
        mesh.AddRect({x, y, width, height}, {0, 0, 1, 1});
        return mesh;
    };
    const auto band = [&](Painter& painter, float y) {
        painter.Draw(rect(0, y, 1920, 100), Matrix(1), {.Tint = s_Green});
    };
    AddSketch([&](Painter& painter) {
        band(painter, 980);
        painter.Draw(rect(100, 900), Matrix(1), {red.get()});
        painter.Draw(rect(200, 900), Matrix(1), {blue.get()});
        band(painter, 780);
        painter.Draw(rect(100, 700), Matrix(1), {red.get()});
        painter.Draw(rect(200, 700), Matrix(1), {blue.get()});
        painter.Draw(rect(300, 700), Matrix(1), {grey.get()});
        band(painter, 580);
        painter.PushClip({100, 500, 140, 80}, Matrix(1));
        painter.Draw(rect(110, 500, 40), Matrix(1), {red.get()});
        painter.Draw(rect(200, 500), Matrix(1), {blue.get()});
        painter.PopClip();
        band(painter, 380);
        painter.Draw(rect(100, 300), Matrix(1), {.Tint = s_Red, .Greyed = true});
        painter.Draw(rect(200, 300), Matrix(1), {field.get(), nullptr, s_Blue});
    });
    Step();
    EXPECT_EQ(m_Renderer.Statistics().DrawCalls, 8);
    for (const float y : {1030, 830, 630, 430}) {
        EXPECT_THAT(At(960, y), Looks(s_Green)) << y;
    }
    EXPECT_THAT(At(140, 940), Looks(s_Red));
    EXPECT_THAT(At(240, 940), Looks(s_Blue));
    EXPECT_THAT(At(140, 740), Looks(s_Red));
    EXPECT_THAT(At(240, 740), Looks(s_Blue));
    EXPECT_THAT(At(340, 740), Looks(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(130, 520), Looks(s_Red));
    EXPECT_THAT(At(220, 540), Looks(s_Blue));
    // Cut at the clip's right side.
    EXPECT_THAT(At(260, 540), Looks(s_Black));
    EXPECT_THAT(At(140, 340), Looks(Color{0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(At(240, 340), Looks(s_Blue));
}

TEST_F(RenderTest, AFrameOfManyLargePiecesSharesCallsWhereThatAddsTheLeastWork) {
    // Large pieces of textures of their own, each of which would take a call: broad ones overlapping along the bottom,
    // and then smaller ones in rows above them. Beyond 40 calls the smaller ones share theirs two by two, which adds a
    // slot to the fewest pixels, and the broad ones keep their program of one slot.
    constexpr int broad = 20;
    struct Case {
        int Smaller;
        int Calls;
        std::int64_t OfTwoSlots; ///< Pixels filled with a program of two.
    };
    for (const auto& [smaller, calls, ofTwoSlots] : {Case{15, 35, 0}, Case{30, 40, 20 * 16 * 16}}) {
        SCOPED_TRACE(smaller);
        std::vector<std::shared_ptr<Texture>> textures;
        for (int index = 0; index < broad + smaller; ++index) {
            textures.push_back(Plain({static_cast<float>(index) / 50, 0.5f, 1 - static_cast<float>(index) / 50}));
        }
        const auto square = [](float x, float y, float side) {
            Mesh mesh;
            mesh.AddRect({x, y, side, side}, {0, 0, 1, 1});
            return mesh;
        };
        const Ref<Sketch> sketch = SceneObject::Create("Sketch")->AddComponent<Sketch>();
        sketch->Strokes = [&](Painter& painter) {
            for (int index = 0; index < broad; ++index) {
                painter.Draw(square(static_cast<float>(index) * 70, 0, 400), Matrix(1), {textures[index].get()});
            }
            for (int index = 0; index < smaller; ++index) {
                painter.Draw(
                    square(static_cast<float>(index % 12) * 160, 600 + static_cast<float>(index / 12) * 160, 160),
                    Matrix(1), {textures[broad + index].get()});
            }
        };
        m_Renderer.CountFill(true);
        m_Renderer.Invalidate();
        Step();
        ASSERT_EQ(m_Renderer.LastDamage().size(), 1);
        EXPECT_EQ(m_Renderer.Statistics().DrawCalls, calls);
        const FillCount& filled = m_Renderer.Statistics().Filled;
        const auto of = [](const std::map<std::string, std::int64_t>& counts, const std::string& key) {
            const auto found = counts.find(key);
            return found == counts.end() ? 0 : found->second;
        };
        const auto ofSlots = [&](int slots) {
            return of(filled.ByProgram, Format("Sprite OUTPUT_PREMULTIPLIED x{0}", slots));
        };
        EXPECT_EQ(ofSlots(2), ofTwoSlots);
        EXPECT_EQ(ofSlots(1) + ofSlots(2), filled.Pixels - of(filled.ByPart, "window"));
        // Every piece shows its own texture.
        const std::shared_ptr<Texture> shown = m_Renderer.ReadShown();
        for (int index = 0; index < smaller; ++index) {
            EXPECT_THAT(shown->GetPixel(index % 12 * 16 + 8, 60 + index / 12 * 16 + 8),
                        Looks(textures[broad + index]->GetPixel(0, 0)))
                << index;
        }
        EXPECT_THAT(shown->GetPixel(160, 20), Looks(textures[broad - 1]->GetPixel(0, 0)));
        sketch->GetSceneObject()->Destroy();
    }
}

TEST_F(RenderTest, MasksNestInvertAndEnd) {
    AddSketch([](Painter& painter) {
        painter.Draw(Band(0, 100), Matrix(1), {.Tint = s_Blue});
        painter.PushMask(Band(200, 1000), Matrix(1), nullptr);
        painter.Draw(Band(0, 1920), Matrix(1), {.Tint = s_Red});
        painter.PushMask(Band(600, 1400), Matrix(1), nullptr, true);
        painter.Draw(Band(400, 1920), Matrix(1), {.Tint = s_Green});
        painter.PopMask();
        painter.PopMask();
        painter.Draw(Band(900, 1100), Matrix(1), {.Tint = s_Blue});
    });
    for (const auto& [x, color] : {std::pair(50, s_Blue),
                                   {150, s_Black},
                                   {300, s_Red},
                                   {500, s_Green},
                                   {700, s_Red},
                                   {950, s_Blue},
                                   {1050, s_Blue},
                                   {1200, s_Black},
                                   {1500, s_Black}}) {
        EXPECT_THAT(At(static_cast<float>(x)), Looks(color)) << "at " << x;
    }
}

TEST_F(RenderTest, CutOutsKeepToTheMarkedShape) {
    AddSquare(s_Blue, {})->OwnMaterial()->SetCutOut(CutOut::Mark);
    const Ref<SpriteRenderer> fill = AddSquare(s_Red, {});
    fill->SetSize({6, 6});
    fill->OwnMaterial()->SetCutOut(CutOut::Inside);
    EXPECT_THAT(At(), Looks(s_Red));
    EXPECT_THAT(At(1160), Looks(s_Black));
    fill->OwnMaterial()->SetCutOut(CutOut::Outside);
    EXPECT_THAT(At(), Looks(s_Black));
    EXPECT_THAT(At(1160), Looks(s_Red));
}

TEST_F(RenderTest, DistanceFieldsHaveAFaceAndAnOutline) {
    const std::shared_ptr<Texture> ramp = Texture::Create({256, 1}, TextureFormat::DistanceField);
    std::ranges::generate(ramp->EditBytes(), [next = 0]() mutable { return next++; });
    Mesh mesh;
    mesh.AddRect(Screen::SafeArea(), {0, 0, 1, 1}, {.Tint = s_Red, .Outline = s_Green, .OutlineWidth = 0.25f});
    AddSketch([&](Painter& painter) { painter.Draw(mesh, Matrix(1), {ramp.get()}); });
    EXPECT_THAT(At(440), Looks(s_Black));
    EXPECT_THAT(At(520), Looks(s_Green));
    EXPECT_THAT(At(1000), Looks(s_Red));
}

TEST_F(RenderTest, ATextureFilledByRowsShowsEachRowAsItComes) {
    const std::shared_ptr<Texture> shelves = Texture::Create({1, 4});
    const auto fill = [&](int row, Color color) {
        const Color32 bytes(color);
        std::memcpy(shelves->EditRows(row, 1).data(), &bytes, sizeof bytes);
    };
    const auto rowAtCentre = [&](int row) {
        Mesh mesh;
        mesh.AddRect(Screen::SafeArea(), {0, (row + 0.4f) / 4, 1, 0.05f});
        return mesh;
    };
    Mesh shown = rowAtCentre(0);
    AddSketch([&](Painter& painter) { painter.Draw(shown, Matrix(1), {shelves.get()}); });
    fill(0, s_Red);
    EXPECT_THAT(At(), Looks(s_Red));
    // Sent again with the row above, once the card already holds the first.
    fill(1, s_Green);
    shown = rowAtCentre(1);
    Scenes::MarkChanged();
    EXPECT_THAT(At(), Looks(s_Green));
    EXPECT_EQ(shelves->RowsInUse(), 2);
    shelves->EditBytes();
    EXPECT_EQ(shelves->RowsInUse(), 4);
}

TEST_F(RenderTest, MaterialsFeedTheirShader) {
    m_Camera->SetBackground({0.5f, 0.5f, 0.5f});
    const std::shared_ptr<Material> shared = MaterialOf("Glow", R"(
        #pragma blend One Kept
        uniform vec4 _Color = vec4(0.0, 0.25, 0.0, 1.0);
        uniform sampler2D _Pattern;
        vec4 Shade() {
        #ifdef INVERT
            return 1.0 - Backdrop() / 2.0;
        #endif
            return _Color * texture(_Pattern, vUv);
        })");
    AddSquare({}, {})->SetMaterial(shared);
    EXPECT_THAT(At(), Looks(Color{0, 0.25f, 0}));
    shared->SetInt("Kept", static_cast<int>(BlendFactor::One));
    EXPECT_THAT(At(), Looks(Color{0.5f, 0.75f, 0.5f}));
    shared->SetInt("Kept", static_cast<int>(BlendFactor::Zero));

    const Ref<SpriteRenderer> other = AddSquare({}, {2, 0, 0});
    const std::shared_ptr<Texture> blue = Plain(s_Blue);
    other->SetMaterial(shared);
    other->OwnMaterial()->SetColor("_Color", Color::White());
    other->OwnMaterial()->SetTexture("_Pattern", blue);
    EXPECT_THAT(At(1160), Looks(s_Blue));
    EXPECT_THAT(At(), Looks(Color{0, 0.25f, 0}));
    other->OwnMaterial()->EnableKeyword("INVERT");
    EXPECT_THAT(At(1160), Looks(Color{0.75f, 0.75f, 0.75f}));
}

TEST_F(RenderTest, ABrokenShaderIsReportedOnceAndDrawnPlain) {
    const std::shared_ptr<Material> broken = MaterialOf("Broken", "vec4 Shade() { return nothing; }");
    AddSquare(s_Red, {})->SetMaterial(broken);
    Step();
    EXPECT_THAT(At(), Looks(s_Red));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("content/shaders/Broken.glsl")));
}

TEST_F(RenderTest, KeepsTheWarmUpsCopyOfAFileForTheTextureThatShowsIt) {
    const auto fileOf = [&](const char* name, std::byte red, std::byte green) {
        const std::filesystem::path file = m_Options.DataFolder / name;
        const std::array pixel{red, green, std::byte{0}, std::byte{255}};
        std::ofstream(file, std::ios::binary) << PixelFile::Compress(pixel);
        return file;
    };
    const std::filesystem::path red = fileOf("red.pixels", std::byte{255}, std::byte{0});
    const std::filesystem::path green = fileOf("green.pixels", std::byte{0}, std::byte{255});
    // A material's texture too, after the warm-up's material and texture are gone.
    std::shared_ptr<Material> warm =
        MaterialOf("Pattern", "uniform sampler2D _Pattern;\nvec4 Shade() { return texture(_Pattern, vUv); }");
    std::shared_ptr<Texture> pattern = Texture::FromFile(green, {1, 1}, 0);
    warm->SetTexture("_Pattern", pattern);
    const std::array<const Material*, 1> looks{warm.get()};
    m_Renderer.WarmUp({.Textures = {Texture::FromFile(red, {1, 1}, 0)}}, looks);
    warm.reset();
    pattern.reset();

    const Ref<SpriteRenderer> square = AddSquare(Color::White(), {});
    const std::shared_ptr<Sprite> shown = Sprite::Create(Texture::FromFile(red, {1, 1}, 0));
    square->SetSprite(shown);
    const std::shared_ptr<Material> patterned = Material::Create(m_Shaders.back());
    const std::shared_ptr<Texture> shownPattern = Texture::FromFile(green, {1, 1}, 0);
    patterned->SetTexture("_Pattern", shownPattern);
    const Ref<SpriteRenderer> patternedSquare = AddSquare(Color::White(), {2, 0, 0});
    patternedSquare->SetSprite(shown);
    patternedSquare->SetMaterial(patterned);
    Step();
    EXPECT_EQ(m_Renderer.Statistics().TexturesSent, 0);
    EXPECT_EQ(At(), s_Red);
    EXPECT_EQ(At(1160), s_Green);
}

TEST_F(RenderTest, APictureThatLeftThePictureMomentsAgoIsKeptWhileLittleBeyondTheBudgetIsHeld) {
    // Pictures of 17 MB in all, a little beyond what this small window holds; then, with one more, far beyond it. One
    // of them is scrolled out of view and back, as a row of a list is.
    struct Case {
        int Pictures; ///< Of 4 MB each, beside one of 1 MB.
        int SentBack; ///< When it comes back a frame later.
    };
    for (const auto& [pictures, sentBack] : {Case{4, 0}, Case{5, 1}}) {
        std::vector<Ref<SpriteRenderer>> squares;
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int index = 0; index <= pictures; ++index) {
            const int side = index < pictures ? 1024 : 512;
            squares.push_back(AddSquare(Color::White(), {index * 1.5f - 4, 0, 0}));
            sprites.push_back(Sprite::Create(Texture::Create({side, side})));
            squares.back()->SetSprite(sprites.back());
        }
        Step();
        const auto moveOut = [&](bool out) {
            squares.front()->GetTransform()->SetPosition({out ? 100.0f : -4.0f, 0, 0});
            Step();
        };
        moveOut(true);
        moveOut(false);
        EXPECT_EQ(m_Renderer.Statistics().TexturesSent, sentBack) << pictures;

        // Out of view for four seconds of motion, it goes.
        moveOut(true);
        for (int frame = 0; frame < 240; ++frame) {
            squares.back()->SetColor(frame % 2 ? Color::White() : s_Red);
            Step();
        }
        moveOut(false);
        EXPECT_EQ(m_Renderer.Statistics().TexturesSent, 1) << pictures;
        for (const Ref<SpriteRenderer>& square : squares) {
            square->GetSceneObject()->Destroy();
        }
        Step();
    }
}

TEST_F(RenderTest, ALargePictureOfAFileShowsItsColoursAndWhereItIsClearWhatLiesBehind) {
    // Large enough to be held in fewer bytes where it is opaque.
    const auto fileOf = [&](const char* name, std::uint8_t alpha) {
        std::vector<std::byte> pixels;
        for (int pixel = 0; pixel < 512 * 512; ++pixel) {
            for (const int channel : {200, 100, 50, static_cast<int>(alpha)}) {
                pixels.push_back(static_cast<std::byte>(channel));
            }
        }
        const std::filesystem::path file = m_Options.DataFolder / name;
        std::ofstream(file, std::ios::binary) << PixelFile::Compress(pixels);
        return Texture::FromFile(file, {512, 512}, 0);
    };
    const auto isNear = [](Color shown, Color expected) {
        return glm::all(glm::lessThan(
            glm::abs(Vector4(shown.r, shown.g, shown.b, 1) - Vector4(expected.r, expected.g, expected.b, 1)),
            Vector4(0.02f)));
    };
    const Color colour{200 / 255.0f, 100 / 255.0f, 50 / 255.0f};
    const std::shared_ptr<Texture> opaque = fileOf("opaque.pixels", 255), clear = fileOf("clear.pixels", 0);
    const std::shared_ptr<Sprite> opaqueSprite = Sprite::Create(opaque), clearSprite = Sprite::Create(clear);
    AddSquare(Color::White(), {})->SetSprite(opaqueSprite);
    AddSquare(Color::White(), {2, 0, 0})->SetSprite(clearSprite);
    Step();
    const Color shown = At();
    EXPECT_TRUE(isNear(shown, colour)) << shown.r * 255 << " " << shown.g * 255 << " " << shown.b * 255;
    EXPECT_EQ(At(1160), s_Black);

    // Edited, it may be clear where it was not.
    std::ranges::fill(opaque->EditBytes(), 0);
    Step();
    EXPECT_EQ(At(), s_Black);
}

TEST_F(RenderTest, ARampDrawnAsStripsOfPlainColourShowsWhatItsTextureShows) {
    m_Camera->SetBackground(s_Blue);
    // Two texels across and sixteen up: red that bends into green, with a blue in it, fading out at the top.
    std::vector<std::byte> pixels;
    ColorRamp ramp{.Axis = 1};
    for (int row = 0; row < 16; ++row) {
        const std::array<int, 4> colour{row < 8 ? row * 30 : 210, row < 8 ? 0 : (row - 8) * 30, 40,
                                        row < 12 ? 255 : 255 - (row - 11) * 60};
        for (int column = 0; column < 2; ++column) {
            for (const int channel : colour) {
                pixels.push_back(static_cast<std::byte>(channel));
            }
        }
        ramp.Stops.push_back(
            {(row + 0.5f) / 16, {colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, colour[3] / 255.0f}});
    }
    const std::filesystem::path file = m_Options.DataFolder / "ramp.pixels";
    std::ofstream(file, std::ios::binary) << PixelFile::Compress(pixels);
    const auto sprite =
        std::make_shared<Sprite>(Texture::FromFile(file, {2, 16}, 0), SpriteLayout{.Area = {0, 0, 2, 16}});
    const std::shared_ptr<const ColorRamp> shared = std::make_shared<ColorRamp>(ramp);
    // Stretched, and turned in a tint.
    const Ref<SpriteRenderer> upright = AddSquare(Color::White(), {-3, 0, 0}),
                              turned = AddSquare({1, 1, 0.5f}, {5, 1, 0});
    upright->SetSize({10, 9});
    turned->SetSize({4, 5});
    turned->GetTransform()->SetLocalAngles({0, 0, 30});
    for (const Ref<SpriteRenderer>& square : {upright, turned}) {
        square->SetSprite(sprite);
    }

    const auto drawn = [&](bool asStrips) {
        sprite->SetRamp(asStrips ? shared : nullptr);
        m_Renderer.CountFill(true);
        m_Renderer.Invalidate();
        Step();
        EXPECT_EQ(m_Renderer.Statistics().Filled.ByProgram.contains("Sprite OUTPUT_PREMULTIPLIED x1"), !asStrips);
        m_Renderer.CountFill(false);
        return Screen::Capture({192, 108});
    };
    const std::shared_ptr<Texture> strips = drawn(true), textured = drawn(false);
    int differing = 0;
    for (int y = 0; y < 108; ++y) {
        for (int x = 0; x < 192; ++x) {
            const Color step = strips->GetPixel(x, y) - textured->GetPixel(x, y);
            const float most = std::max({std::abs(step.r), std::abs(step.g), std::abs(step.b)}) * 255;
            differing += most > 1.01f ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(strips->GetPixel(50, 30), strips->GetPixel(50, 70)) << "the picture shows";
}

// A stretched picture's quad is cut into quads, each upright where the picture is, which the renderer can then tell
// hide what lies behind them; a mesh of other shape into pieces of its triangles.
TEST(ColorRamp, CutsAQuadAlongWhichItRunsIntoQuadsBetweenItsStops) {
    const ColorRamp ramp{.Axis = 1, .Stops = {{0.25f, s_Red}, {0.5f, s_Green}, {0.75f, s_Blue}}};
    struct Case {
        const char* Mesh;
        Rect Uv;
        std::vector<float> Cuts; ///< Along the quad's height, from its bottom.
    };
    const Case cases[] = {
        {"upright", {0, 0, 1, 1}, {0, 0.25f, 0.5f, 0.75f, 1}},
        {"upside down", {0, 1, 1, -1}, {0, 0.25f, 0.5f, 0.75f, 1}},
        {"within two stops", {0, 0.3f, 1, 0.4f}, {0, 0.5f, 1}},
    };
    const Color tint = Color32(Color(1, 1, 1, 0.5f)).ToColor();
    for (const auto& [name, uv, cuts] : cases) {
        Mesh quad, strips;
        quad.AddRect({10, 20, 40, 100}, uv, {.Tint = tint});
        ASSERT_TRUE(ramp.AddStrips(quad, strips)) << name;
        ASSERT_EQ(strips.Vertices.size(), 4 * (cuts.size() - 1)) << name;
        for (std::size_t strip = 0; strip + 1 < cuts.size(); ++strip) {
            const std::span<const Vertex> corners = std::span(strips.Vertices).subspan(4 * strip, 4);
            float low = INFINITY, high = -INFINITY;
            for (const Vertex& corner : corners) {
                EXPECT_TRUE(corner.Position.x == 10 || corner.Position.x == 50) << name;
                low = std::min(low, corner.Position.y);
                high = std::max(high, corner.Position.y);
                const float along = uv.Y + uv.Height * (corner.Position.y - 20) / 100;
                EXPECT_EQ(corner.Tint, Color32(ramp.ColourAt(along) * tint)) << name;
            }
            EXPECT_FLOAT_EQ(low, 20 + 100 * std::min(cuts[strip], cuts[strip + 1])) << name << " strip " << strip;
            EXPECT_FLOAT_EQ(high, 20 + 100 * std::max(cuts[strip], cuts[strip + 1])) << name << " strip " << strip;
        }
    }
    // A triangle is cut along the stops, and is no quad.
    Mesh triangle, pieces;
    triangle.Vertices = {{.Position = {0, 0, 0}, .Uv = {0, 0}},
                         {.Position = {10, 0, 0}, .Uv = {1, 0}},
                         {.Position = {0, 10, 0}, .Uv = {0, 1}}};
    triangle.Indices = {0, 1, 2};
    ASSERT_TRUE(ramp.AddStrips(triangle, pieces));
    EXPECT_GT(pieces.Indices.size(), 3u);
}

TEST_F(RenderTest, KeepsLinkedProgramsForLaterSittingsAndCompilesAgainWhatItCannotUse) {
    const std::filesystem::path folder = m_Options.DataFolder / "programs";
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
        return files;
    };
    {
        Programs programs;
        programs.KeepIn(folder);
        programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 1, 0);
        programs.Get(nullptr, {}, ShaderOutput::Shape, 1, 0);
    }
    const std::vector<std::filesystem::path> before = keptFiles();
    EXPECT_EQ(before.size(), 2);

    const GLuint linked = Linked(s_Vertex, s_Fragment);
    const ProgramStore store(folder);
    store.Save(linked, s_Vertex, s_Fragment);
    glDeleteProgram(linked);
    const std::vector<std::filesystem::path> files = keptFiles();
    ASSERT_EQ(files.size(), 3);

    const GLuint loaded = store.Load(s_Vertex, s_Fragment);
    ASSERT_NE(loaded, 0u);
    EXPECT_GE(glGetUniformLocation(loaded, "uColor"), 0);
    glDeleteProgram(loaded);
    // Another shader, or another machine's driver, is compiled afresh.
    EXPECT_EQ(store.Load(s_Vertex, "#version 300 es\nout lowp vec4 o;\nvoid main() { o = vec4(1.0); }"), 0u);
    EXPECT_EQ(ProgramStore().Load(s_Vertex, s_Fragment), 0u);
    const std::filesystem::path file =
        *std::ranges::find_if(files, [&](const auto& each) { return std::ranges::find(before, each) == before.end(); });
    const std::uintmax_t size = std::filesystem::file_size(file);
    {
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(static_cast<std::streamoff>(size) - 16);
        damaged << "not what it gave";
    }
    EXPECT_EQ(store.Load(s_Vertex, s_Fragment), 0u);
    std::filesystem::resize_file(file, size / 2);
    EXPECT_EQ(store.Load(s_Vertex, s_Fragment), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A folder that cannot be made is only slower.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    Programs programs;
    programs.KeepIn(folder);
    EXPECT_NE(programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 1, 0).Id, 0u);
}

TEST_F(RenderTest, LetsGoOfAProgramThatNoFrameHasDrawnWithForAWhileAndMakesItAgainWhenItIsWanted) {
    Programs programs;
    programs.KeepIn(m_Options.DataFolder / "programs");
    const auto plain = [&] { return programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 1, 0).Id; };
    const auto text = [&] { return programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 2, Batch::Fields).Id; };
    plain();
    text();
    ASSERT_EQ(programs.Count(), 2);
    // The plain one is drawn with in every frame; the text's not after the first.
    for (int frame = 0; frame < Programs::UnusedFrames; ++frame) {
        programs.ReleaseCompiler();
        plain();
    }
    EXPECT_EQ(programs.Count(), 2);
    for (int frame = 0; frame < 60; ++frame) {
        programs.ReleaseCompiler();
        plain();
    }
    EXPECT_EQ(programs.Count(), 1);
    const GLuint again = text();
    EXPECT_NE(again, 0u);
    EXPECT_EQ(programs.Count(), 2);
    GLint linked = GL_FALSE;
    glGetProgramiv(again, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTest, LetsGoOfKeptProgramsThatNoSittingLoadsForAMonthOrBeyondAFewHundred) {
    const std::filesystem::path folder = m_Options.DataFolder / "programs";
    std::filesystem::create_directories(folder);
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto hoursAgo = [&](int hours) { return now - std::chrono::hours(hours); };
    const auto put = [&](const std::string& name, int hours) {
        std::ofstream(folder / name) << "x";
        std::filesystem::last_write_time(folder / name, hoursAgo(hours));
    };
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    };
    const GLuint linked = Linked(s_Vertex, s_Fragment);
    ProgramStore(folder).Save(linked, s_Vertex, s_Fragment);
    glDeleteProgram(linked);
    const std::string loaded = *names().begin();
    std::filesystem::last_write_time(folder / loaded, hoursAgo(40 * 24));
    put("changed.program", 40 * 24);
    put("recent.program", 20 * 24);
    put("left.program.123", 40 * 24);

    // Loading marks a file as used; only a sitting that adds one looks for what to let go.
    const ProgramStore store(folder);
    glDeleteProgram(store.Load(s_Vertex, s_Fragment));
    EXPECT_GT(std::filesystem::last_write_time(folder / loaded), hoursAgo(1));
    EXPECT_EQ(names().size(), 4);
    const GLuint other = Linked(s_Vertex, "#version 300 es\nout lowp vec4 o;\nvoid main() { o = vec4(1.0); }");
    store.Save(other, s_Vertex, "#version 300 es\nout lowp vec4 o;\nvoid main() { o = vec4(1.0); }");
    std::set<std::string> kept = names();
    EXPECT_EQ(kept.size(), 3);
    EXPECT_TRUE(kept.contains(loaded) && kept.contains("recent.program"));

    // Beyond the most that are held, the least recently used go first.
    for (int index = 0; index < 400; ++index) {
        put(Format("{0}.program", index), 1 + index);
    }
    ProgramStore(folder).Save(other, s_Vertex, "#version 300 es\nout lowp vec4 o;\nvoid main() { o = vec4(1.0); }");
    glDeleteProgram(other);
    kept = names();
    EXPECT_EQ(kept.size(), 400);
    EXPECT_TRUE(kept.contains(loaded) && kept.contains("397.program"));
    EXPECT_FALSE(kept.contains("recent.program") || kept.contains("398.program") || kept.contains("399.program"));
}

TEST_F(RenderTest, DrawsAFrameOnlyAfterAChange) {
    const Ref<SpriteRenderer> square = AddSquare(s_Red, {});
    const std::shared_ptr<Material> pulsing = MaterialOf("Pulse", "vec4 Shade() { return vec4(sin(Time())); }");
    const auto drawnOfFive = [&](const std::function<void()>& change) {
        const std::int64_t before = m_Renderer.FramesDrawn();
        change();
        Step(5);
        return m_Renderer.FramesDrawn() - before;
    };
    Step(2);
    EXPECT_EQ(drawnOfFive([&] { square->SetColor(s_Red); }), 0);
    EXPECT_EQ(drawnOfFive([&] { square->SetColor(s_Blue); }), 1);
    EXPECT_EQ(drawnOfFive([&] { square->GetTransform()->SetPosition({1, 0, 0}); }), 1);
    EXPECT_EQ(drawnOfFive([&] { m_White->GetTexture()->SetPixel(0, 0, s_Green); }), 1);
    EXPECT_EQ(drawnOfFive([&] { m_Renderer.Invalidate(); }), 1);
    EXPECT_EQ(drawnOfFive([&] { square->SetMaterial(pulsing); }), 5);
    EXPECT_EQ(drawnOfFive([&] { square->DestroyComponent(); }), 1);
}

TEST_F(RenderTest, DrawsAgainOnlyThePixelsThatChanged) {
    const Ref<SpriteRenderer> left = AddSquare(s_Red, {-3, 0, 0});
    const Ref<SpriteRenderer> right = AddSquare(s_Green, {3, 0, 0});
    const PixelBox whole{{0, 0}, {192, 108}};
    const auto drawn = [&](const std::function<void()>& change) {
        const std::int64_t before = m_Renderer.FramesDrawn();
        change();
        Step();
        return m_Renderer.FramesDrawn() > before ? std::optional(PixelBox::Around(m_Renderer.LastDamage()))
                                                 : std::nullopt;
    };
    EXPECT_EQ(drawn([] {}), whole);

    const std::optional<PixelBox> onLeft = drawn([&] { left->SetColor(s_Blue); });
    ASSERT_TRUE(onLeft);
    EXPECT_FALSE(onLeft->IsEmpty());
    EXPECT_LT(onLeft->Max.x, 96);
    const std::optional<PixelBox> onRight = drawn([&] { right->GetTransform()->SetPosition({3.5f, 0, 0}); });
    ASSERT_TRUE(onRight);
    EXPECT_GT(onRight->Min.x, 96);

    // A change that is undone within the frame leaves the picture as it was.
    EXPECT_EQ(drawn([&] {
                  left->SetColor(s_Red);
                  left->SetColor(s_Blue);
              }),
              std::nullopt);
    EXPECT_EQ(drawn([] {}), std::nullopt);
    EXPECT_EQ(drawn([&] { m_Renderer.Invalidate(); }), whole);
    // What goes away is drawn over: the square where it was last, which is the right of where it moved from and to.
    const std::optional<PixelBox> gone = drawn([&] { right->DestroyComponent(); });
    ASSERT_TRUE(gone);
    EXPECT_TRUE(onRight->Holds(*gone));
    EXPECT_EQ(gone->Max, onRight->Max);
    EXPECT_GT(gone->Min.x, onRight->Min.x);
}

TEST_F(RenderTest, CountsThePixelsThatEachDrawFillsWithinItsBoxByProgramAndPart) {
    // A square of 10 by 10 pixels in the middle, another on the ground half over it, and a band over the left quarter.
    const Ref<SpriteRenderer> square = AddSquare(s_Red, {});
    AddSquare(s_Green, {0.5f, 0, 0})->SetSortingLayer(SortingLayer::Ground);
    AddSketch([](Painter& painter) { painter.Draw(Band(0, 480), Matrix(1), {}); });
    const PixelBox ground{{96, 49}, {106, 59}};
    const std::string view = m_Camera->GetSceneObject()->GetScene()->Name() + ":Camera/";
    Step();
    EXPECT_TRUE(m_Renderer.Statistics().Filled.ByPart.empty());

    m_Renderer.CountFill(true);
    m_Renderer.Invalidate();
    Step();
    FillCount filled = m_Renderer.Statistics().Filled;
    const auto sum = [](const std::map<std::string, std::int64_t>& parts) {
        return std::accumulate(parts.begin(), parts.end(), std::int64_t{0},
                               [](std::int64_t total, const auto& part) { return total + part.second; });
    };
    EXPECT_EQ(filled.ByPart[view + "Default"], 100);
    EXPECT_EQ(filled.ByPart[view + "Ground"], 100);
    EXPECT_EQ(filled.ByPart["overlay"], 48 * 108);
    EXPECT_EQ(filled.ByObject["overlay/Sketch"], 48 * 108);
    EXPECT_EQ(filled.ByObject[view + "Ground/Square"], 100);
    EXPECT_EQ(sum(filled.ByProgram), filled.Pixels);
    EXPECT_EQ(sum(filled.ByPart), filled.Pixels);
    EXPECT_EQ(sum(filled.ByObject), filled.Pixels);
    EXPECT_EQ(filled.Pixels - filled.ByPart["window"], 100 + 100 + 48 * 108);
    EXPECT_TRUE(filled.ByProgram.contains("Sprite OUTPUT_PREMULTIPLIED x1"));

    // Drawn again in the box around the red square only: the ground square counts as far as it lies within it.
    square->SetColor(s_Blue);
    Step();
    filled = m_Renderer.Statistics().Filled;
    std::int64_t groundWithin = 0;
    for (const PixelBox& box : m_Renderer.LastDamage()) {
        groundWithin += ground.Within(box).Area();
    }
    EXPECT_GT(groundWithin, 0);
    EXPECT_LT(groundWithin, 100);
    EXPECT_EQ(filled.ByPart[view + "Default"], 100);
    EXPECT_EQ(filled.ByPart[view + "Ground"], groundWithin);
    EXPECT_FALSE(filled.ByPart.contains("overlay"));

    m_Renderer.CountFill(false);
    square->SetColor(s_Red);
    Step();
    EXPECT_EQ(m_Renderer.Statistics().Filled.Pixels, 0);
}

TEST_F(RenderTest, AFrameDrawnOnlyWhereItChangedShowsWhatAWholeFrameWould) {
    m_Camera->SetBackground({0.2f, 0.2f, 0.3f});
    // A row of squares that overlap each other, a pane that shows them through, specks all over, a glass over one of
    // them that shows what lies a little to the left, and an overlay that draws within a mask.
    std::vector<Ref<SpriteRenderer>> row;
    for (int at = 0; at < 5; ++at) {
        row.push_back(AddSquare(s_Red, {static_cast<float>(at) * 0.7f - 2, 0, 0}));
    }
    const Ref<SpriteRenderer> pane = AddSquare(s_Blue.WithAlpha(0.5f), {-0.5f, 0.4f, 0});
    pane->SetSize({2.5f, 1.5f});
    pane->SetSortingOrder(1);
    const Ref<SpriteRenderer> child = AddSquare(s_Green, {0.5f, 0.5f, 0}, row[0]->GetTransform());
    child->SetSize({0.5f, 0.5f});
    std::vector<Ref<SpriteRenderer>> specks;
    for (int at = 0; at < 40; ++at) {
        specks.push_back(AddSquare(Color::White(), {static_cast<float>(at % 8) * 2.3f - 8, at / 8 * 2.1f - 4.6f, 0}));
        specks.back()->SetSize({0.3f, 0.3f});
    }
    const Ref<SpriteRenderer> glass = AddSquare(Color::White(), {-7.2f, 3.8f, 0});
    glass->SetSize({2, 2});
    glass->SetSortingOrder(2);
    const std::shared_ptr<Material> glassy = MaterialOf("Glass", R"(
        vec4 Shade() { return mix(Backdrop(), texture(uBackdrop, ScreenShare() - vec2(0.04, 0.0)), 0.5); })");
    glass->SetMaterial(glassy);
    Color masked = s_Green;
    AddSketch([&](Painter& painter) {
        painter.PushMask(Band(1300, 1700), Matrix(1), nullptr, true);
        painter.Draw(Band(1200, 1900), Matrix(1), {.Tint = masked.WithAlpha(0.7f)});
        painter.PopMask();
    });

    struct Case {
        const char* Change;
        std::function<void()> Make;
    };
    const Case cases[] = {
        {"the first frame", [] {}},
        {"moved within its width", [&] { row[1]->GetTransform()->SetPosition({-1, 0.3f, 0}); }},
        {"moved far", [&] { row[2]->GetTransform()->SetPosition({6, 3, 0}); }},
        {"recoloured under others", [&] { row[3]->SetColor(s_Green); }},
        {"shrunk", [&] { row[4]->SetSize({0.4f, 0.4f}); }},
        {"switched off", [&] { row[0]->SetObjectActive(false); }},
        {"switched on, with its child", [&] { row[0]->SetObjectActive(true); }},
        {"moved with its parent", [&] { row[0]->GetTransform()->SetPosition({-2.5f, -0.6f, 0}); }},
        {"turned over others", [&] { pane->GetTransform()->SetLocalAngles({0, 0, 30}); }},
        {"sorted below", [&] { pane->SetSortingOrder(-1); }},
        {"a pane, and a speck under the glass",
         [&] {
             pane->SetSortingOrder(1);
             specks[32]->SetColor(s_Red);
         }},
        {"every speck, more boxes than are kept",
         [&] {
             for (const Ref<SpriteRenderer>& speck : specks) {
                 speck->SetColor(s_Blue);
             }
         }},
        {"half the specks moved",
         [&] {
             for (std::size_t at = 0; at < specks.size(); at += 2) {
                 specks[at]->GetTransform()->SetPosition(specks[at]->GetTransform()->Position() + Vector3(0.35f, 0, 0));
             }
         }},
        {"within the mask",
         [&] {
             masked = s_Red;
             Scenes::MarkChanged();
         }},
        {"destroyed", [&] { row[3]->DestroyComponent(); }},
        {"the background", [&] { m_Camera->SetBackground({0.3f, 0.2f, 0.2f}); }},
        {"the camera moved", [&] { m_Camera->GetTransform()->SetPosition({0.75f, -0.4f, -10}); }},
    };
    for (const auto& [change, make] : cases) {
        const std::int64_t before = m_Renderer.FramesDrawn();
        make();
        Step();
        EXPECT_GT(m_Renderer.FramesDrawn(), before) << change;
        const std::shared_ptr<Texture> shown = m_Renderer.ReadShown();
        const std::shared_ptr<Texture> fresh = Renderer::CaptureWindow(m_Window.PixelSize());
        ASSERT_EQ(shown->Size(), fresh->Size());
        int wrong = 0;
        std::string first;
        for (int y = 0; y < shown->Height(); ++y) {
            for (int x = 0; x < shown->Width(); ++x) {
                if (shown->GetPixel(x, y) != fresh->GetPixel(x, y) && wrong++ == 0) {
                    first = Format(" the first at ({0}, {1}): {2} for {3}", x, y, shown->GetPixel(x, y).ToHex(),
                                   fresh->GetPixel(x, y).ToHex());
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels stale after " << change << "," << first << ", in "
                            << m_Renderer.LastDamage().size() << " boxes";
    }
}

/// The pixels in which the window's picture differs from a whole frame drawn afresh, and the first of them.
std::string Stale(const Texture& shown, const Texture& fresh) {
    int wrong = 0;
    std::string first;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (shown.GetPixel(x, y) != fresh.GetPixel(x, y) && wrong++ == 0) {
                first = Format(", the first at ({0}, {1}): {2} for {3}", x, y, shown.GetPixel(x, y).ToHex(),
                               fresh.GetPixel(x, y).ToHex());
            }
        }
    }
    return wrong == 0 ? "" : Format("{0} pixels stale{1}", wrong, first);
}

// A camera that keeps its picture draws into it only what came into view and what changed in the world, and shows
// the window the rest from it: the window must show what a whole frame would, the camera being on whole pixels.
TEST_F(RenderTest, AKeptViewShowsWhatAWholeFrameWouldWhileTheCameraMovesAndTheWorldChanges) {
    m_Camera->SetBackground({0.2f, 0.2f, 0.3f});
    m_Camera->SetKeepsPicture(true);
    // A world wider than the view, of squares of many colours, one that walks, one that changes its colour, and one
    // in front, under an overlay that stays where it is. No edge passes through the middle of a pixel, where turning
    // the picture upside down would turn the rule of which side takes the pixel too.
    for (int at = 0; at < 180; ++at) {
        const Color shade(static_cast<float>(at % 7) / 6, static_cast<float>(at % 5) / 4,
                          static_cast<float>(at % 3) / 2);
        AddSquare(shade, {static_cast<float>(at % 30) * 1.7f - 25.02f, static_cast<float>(at / 30) * 1.9f - 5.47f, 0})
            ->SetSize({1.23f, 0.88f});
    }
    const Ref<SpriteRenderer> walker = AddSquare(Color::White(), {0, 0, 0});
    walker->SetSortingOrder(1);
    const Ref<SpriteRenderer> blinker = AddSquare(s_Red, {2, 1, 0});
    blinker->SetSortingOrder(1);
    AddSquare(s_Green.WithAlpha(0.5f), {-1, -1, 0})->SetSortingLayer(SortingLayer::Foreground);
    AddSketch([](Painter& painter) { painter.Draw(Band(1700, 1800), Matrix(1), {.Tint = s_Blue.WithAlpha(0.5f)}); });
    // And a mask that comes into the world later, when the picture needs a stencil for it.
    bool isMasking = false;
    Vector2 maskAt{0};
    const Ref<Sketch> masked = SceneObject::Create("Masked")->AddComponent<Sketch>();
    masked->Overlay = false;
    masked->Strokes = [&](Painter& painter) {
        if (isMasking) {
            Mesh hole, square;
            hole.AddRect({maskAt.x - 0.3f, maskAt.y - 0.3f, 0.6f, 0.4f}, {0, 0, 1, 1});
            square.AddRect({maskAt.x - 0.4f, maskAt.y - 0.4f, 0.8f, 0.8f}, {0, 0, 1, 1});
            painter.PushMask(hole, Matrix(1), nullptr);
            painter.Draw(square, Matrix(1), {.Tint = s_Green});
            painter.PopMask();
        }
    };
    m_Renderer.CountFill(true);
    // What the last frame or capture filled for the camera, into its picture or straight.
    const auto filled = [&](bool intoPicture) {
        std::int64_t pixels = 0;
        for (const auto& [part, count] : m_Renderer.Statistics().Filled.ByPart) {
            const bool isPicture = part.find(" kept") != std::string::npos;
            pixels += part.starts_with(m_Camera->GetSceneObject()->GetScene()->Name() + ":Camera") &&
                              isPicture == intoPicture && part.find('/') != std::string::npos
                          ? count
                          : 0;
        }
        return pixels;
    };
    // Whether the last frame drew the picture whole, by comparing what it filled with what a capture does; and that
    // it shows what the capture does.
    const auto check = [&](const char* change, bool isWhole) {
        const std::int64_t kept = filled(true);
        EXPECT_EQ(Stale(*m_Renderer.ReadShown(), *Renderer::CaptureWindow(m_Window.PixelSize())), "") << change;
        const std::int64_t whole = filled(false);
        if (isWhole) {
            EXPECT_NEAR(kept, whole, whole / 50) << change;
        } else {
            // What came into view and what changed, and no more.
            EXPECT_LT(kept, whole * 3 / 4) << change;
        }
    };

    // A unit is ten pixels: the camera moves by whole pixels, and a step of it by the same.
    struct Case {
        const char* Change;
        Vector2 Move;
        std::function<void()> Make;
        bool IsWhole = false; ///< Whether the picture is drawn anew.
    };
    const Case cases[] = {
        {"the first frame", {}, [] {}, true},
        {"a step right", {0.3f, 0}, [&] { walker->GetTransform()->SetPosition({0.35f, 0, 0}); }},
        {"a step up and left, the walker stepping a little",
         {-1.2f, 0.4f},
         [&] { walker->GetTransform()->SetPosition({0.5f, 0.1f, 0}); }},
        {"a step down, the blinker blue", {0, -0.7f}, [&] { blinker->SetColor(s_Blue); }},
        {"the camera still, the blinker red", {}, [&] { blinker->SetColor(s_Red); }},
        {"a long way, a third of a view", {6.4f, 2.3f}, [&] { walker->GetTransform()->SetPosition({4, 1, 0}); }},
        {"beyond the view", {-25, 0}, [] {}, true},
        {"back by steps", {3.1f, -0.2f}, [&] { blinker->SetColor(s_Green); }},
        {"the walker under the camera's step", {1.4f, 0.5f}, [&] { walker->GetTransform()->SetPosition({-5, 2, 0}); }},
        {"a mask in the world",
         {0.3f, 0.1f},
         [&] {
             isMasking = true;
             maskAt = Vector2(m_Camera->GetTransform()->Position()) + Vector2(1.1f, 0.6f);
         }},
        {"the view's scale", {0.5f, 0}, [&] { m_Camera->SetOrthographicSize(2.7f); }, true},
        {"a step after", {-0.4f, 0}, [&] { walker->GetTransform()->SetPosition({-4, 2, 0}); }},
    };
    Vector3 at{0, 0, -10};
    for (const auto& [change, move, make, isWhole] : cases) {
        at += Vector3(move, 0);
        m_Camera->GetTransform()->SetPosition(at);
        make();
        Step();
        check(change, isWhole);
    }

    // Switched off, it lets its picture go; switched on again, it draws it anew.
    m_Camera->SetEnabled(false);
    Step();
    blinker->SetColor(s_Blue);
    Step();
    m_Camera->SetEnabled(true);
    Step();
    check("switched on again", true);
    // Standing still for half a second of frames, it draws straight, and moving again, it draws its picture anew.
    for (int frame = 0; frame < 31; ++frame) {
        blinker->SetColor(frame % 2 == 0 ? s_Red : s_Green);
        Step();
    }
    EXPECT_EQ(filled(true), 0);
    EXPECT_EQ(Stale(*m_Renderer.ReadShown(), *Renderer::CaptureWindow(m_Window.PixelSize())), "");
    at += Vector3(0.2f, 0, 0);
    m_Camera->GetTransform()->SetPosition(at);
    Step();
    check("moving after standing still", true);
    // And a camera that does not keep it draws its view straight.
    m_Camera->SetKeepsPicture(false);
    at += Vector3(0.6f, 0, 0);
    m_Camera->GetTransform()->SetPosition(at);
    Step();
    EXPECT_EQ(filled(true), 0);
    EXPECT_GT(filled(false), 0);
    EXPECT_EQ(Stale(*m_Renderer.ReadShown(), *Renderer::CaptureWindow(m_Window.PixelSize())), "");
}

// A software rasteriser pays for each pixel that it clears or fills, whatever is drawn over it later: under an opaque
// piece that fills a whole box of change, nothing is.
TEST_F(RenderTest, WhatAnOpaquePieceFillingABoxHidesIsNeitherClearedNorFilled) {
    m_Camera->SetBackground(s_Blue);
    AddSquare(s_Red, {});
    const std::string view = m_Camera->GetSceneObject()->GetScene()->Name() + ":Camera/Default";
    const Rect screen{0, 0, Screen::Width(), Screen::Height()};
    struct Case {
        const char* Cover;
        bool Hides;
        std::function<void(Painter&)> Draw;
    };
    const auto sheet = [&](Painter& painter, Color tint) {
        painter.Draw(Band(0, screen.Width), Matrix(1), {.Tint = tint});
    };
    const Case cases[] = {
        {"an opaque sheet", true, [&](Painter& painter) { sheet(painter, s_Green); }},
        {"a sheet of half its opacity", false, [&](Painter& painter) { sheet(painter, s_Green.WithAlpha(0.5f)); }},
        {"a clipped sheet", false,
         [&](Painter& painter) {
             painter.PushClip({0, 0, screen.Width / 2, screen.Height}, Matrix(1));
             sheet(painter, s_Green);
             painter.PopClip();
         }},
        {"a masked sheet", false,
         [&](Painter& painter) {
             painter.PushMask(Band(0, screen.Width / 2), Matrix(1), nullptr);
             sheet(painter, s_Green);
             painter.PopMask();
         }},
        {"a turned sheet", false,
         [&](Painter& painter) {
             const Matrix turned = glm::rotate(Matrix(1), 0.3f, Vector3(0, 0, 1));
             painter.Draw(Band(-screen.Width, 2 * screen.Width), turned, {.Tint = s_Green});
         }},
        {"half a sheet", false,
         [&](Painter& painter) {
             Mesh half = Band(0, screen.Width);
             half.Indices.resize(3);
             painter.Draw(half, Matrix(1), {.Tint = s_Green});
         }},
        {"a strip of two sheets", true,
         [&](Painter& painter) {
             Mesh strip = Band(0, screen.Width / 3);
             strip.AddRect({screen.Width / 3, 0, screen.Width * 2 / 3, screen.Height}, {0, 0, 1, 1});
             painter.Draw(strip, Matrix(1), {.Tint = s_Green});
         }},
        {"a strip with a gap", false,
         [&](Painter& painter) {
             // Less than a pixel, which still leaves a column of them open.
             Mesh strip = Band(0, screen.Width / 3 - 6);
             strip.AddRect({screen.Width / 3, 0, screen.Width * 2 / 3, screen.Height}, {0, 0, 1, 1});
             painter.Draw(strip, Matrix(1), {.Tint = s_Green});
         }},
        {"a sheet short of the edge", false,
         [&](Painter& painter) { painter.Draw(Band(0, screen.Width - 30), Matrix(1), {.Tint = s_Green}); }},
    };
    std::function<void(Painter&)> cover;
    AddSketch([&](Painter& painter) {
        cover(painter);
        painter.Draw(Band(900, 1000), Matrix(1), {.Tint = s_Red.WithAlpha(0.5f)});
    });
    m_Renderer.CountFill(true);
    for (const auto& [name, hides, draw] : cases) {
        cover = draw;
        m_Renderer.Invalidate();
        Step();
        const FillCount& filled = m_Renderer.Statistics().Filled;
        EXPECT_EQ(filled.ByPart.contains(view), !hides) << name;
        EXPECT_GT(filled.ByPart.at("overlay"), 0) << name;
        const std::shared_ptr<Texture> shown = m_Renderer.ReadShown();
        const std::shared_ptr<Texture> fresh = Renderer::CaptureWindow(m_Window.PixelSize());
        int wrong = 0;
        for (int y = 0; y < shown->Height(); ++y) {
            for (int x = 0; x < shown->Width(); ++x) {
                wrong += shown->GetPixel(x, y) != fresh->GetPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

// Where the window cannot keep its picture, frames are drawn into one of our own, which each frame copies to the
// window: only its boxes while the window holds the rest, else the whole.
TEST_F(RenderTest, AKeptPictureOfOurOwnReachesTheWindowInItsBoxesOrWhole) {
    Device device;
    KeptPicture kept;
    const Vector2Int size = m_Window.PixelSize();
    const auto fill = [](Color color) {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(true, true, true, true);
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const auto window = [](Vector2Int at) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Color32 pixel;
        glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel.ToColor();
    };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fill(s_Blue);
    ASSERT_TRUE(kept.Bind(size, false));
    fill(s_Red);
    EXPECT_FALSE(kept.Bind(size, false)) << "the picture was made anew, and lost what it held";
    EXPECT_EQ(kept.Read()->GetPixel(size.x - 1, size.y - 1), s_Red);

    kept.CopyToWindow(device, std::vector{PixelBox{{10, 20}, {50, 40}}});
    EXPECT_EQ(window({10, 20}), s_Red);
    EXPECT_EQ(window({49, 39}), s_Red);
    EXPECT_EQ(window({50, 39}), s_Blue);
    EXPECT_EQ(window({9, 20}), s_Blue);
    EXPECT_EQ(window({49, 40}), s_Blue);
    kept.CopyToWindow(device, std::nullopt);
    EXPECT_EQ(window({0, 0}), s_Red);
    EXPECT_EQ(window(size - 1), s_Red);

    EXPECT_TRUE(kept.Bind(size / 2, false));
    EXPECT_EQ(kept.Read()->Size(), size / 2);
    // A window that keeps its own is drawn into straight, and needs no copy.
    EXPECT_TRUE(kept.Bind(size, true));
    fill(s_Green);
    kept.CopyToWindow(device, std::nullopt);
    EXPECT_EQ(window({0, 0}), s_Green);
    EXPECT_FALSE(kept.Bind(size, true));
}

/// Tells the order in which it was drawn.
class Mark final : public Drawable {
public:
    int Id = 0;
    std::vector<int>* Order = nullptr;

    void Draw(Painter&) override { Order->push_back(Id); }
};

struct Ignorer final : PaintsNothing {
    bool IsInView(const Rect&, const Matrix&) const override { return true; }
};

using DrawOrderTest = Testing::EngineTest;

TEST_F(DrawOrderTest, ListsAgainOnlyWhatChangedAsAFreshListingWould) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::vector<Ref<SceneObject>> objects;
    std::vector<int> order;
    const auto add = [&] {
        const Ref<SceneObject> object = SceneObject::Create(ToText(objects.size()));
        const Ref<Mark> mark = object->AddComponent<Mark>();
        mark->Id = static_cast<int>(objects.size());
        mark->Order = &order;
        if (objects.size() % 4 == 1) {
            object->AddComponent<SortingGroup>()->SetSortingOrder(Random::Range(0, 4));
        }
        objects.push_back(object);
    };
    const auto drawn = [&](DrawOrder& drawOrder) {
        order.clear();
        Ignorer painter;
        drawOrder.Draw(painter, camera.Get());
        return order;
    };
    const auto any = [&] { return objects[Random::Range(0, static_cast<int>(objects.size()))]; };

    Random::Seed(3);
    for (int count = 0; count < 30; ++count) {
        add();
    }
    DrawOrder kept;
    for (int change = 0; change < 400; ++change) {
        const Ref<SceneObject> object = any();
        if (!object) {
            add();
            continue;
        }
        const auto pickParent = [&] {
            const Ref<SceneObject> parent = any();
            return parent ? parent->GetTransform() : Ref<Transform>();
        };
        switch (const int kind = Random::Range(0, 7)) {
        case 1:
            object->GetTransform()->SetParent(nullptr);
            break;
        case 5:
            object->GetComponent<Mark>()->SetSortingOrder(Random::Range(0, 4));
            break;
        case 6:
            object->Destroy();
            Step();
            break;
        default: {
            // The kinds that every kept listing of a tree must follow; 1 is taken above.
            const TreeChange changes[] = {TreeChange::Reparent, TreeChange::Reparent, TreeChange::Reorder,
                                          TreeChange::Switch, TreeChange::SwitchPart};
            Testing::Change(changes[kind], *object, *object->GetComponent<Mark>(), pickParent);
        }
        }
        DrawOrder fresh;
        ASSERT_EQ(drawn(kept), drawn(fresh)) << "after change " << change;
    }
}

TEST(Damage, ChangesOfOrderAndPiecesThatMoveOrShowWhatIsBehind) {
    const DrawnPiece under{.Look = 1, .Area = {{0, 0}, {10, 10}}}, over{.Look = 2, .Area = {{5, 5}, {20, 20}}};
    const DrawnPiece far{.Look = 3, .Area = {{50, 50}, {60, 60}}};
    const PixelBox whole{{0, 0}, {100, 100}};
    DamageTracker tracker;
    const auto frame = [&](std::vector<DrawnPiece> pieces, Vector2Int size = {100, 100}) {
        tracker.Begin(size);
        for (const DrawnPiece& piece : pieces) {
            tracker.Add(piece);
        }
        return tracker.Finish();
    };
    using Boxes = std::vector<PixelBox>;
    EXPECT_EQ(frame({under, over, far}), Boxes{whole});
    EXPECT_EQ(frame({under, over, far}), Boxes{});
    // The same pieces, in another order.
    EXPECT_EQ(frame({over, under, far}), Boxes{under.Area});
    EXPECT_EQ(frame({over, under}), Boxes{far.Area});
    EXPECT_EQ(frame({over, under}, {100, 50}), (Boxes{{{0, 0}, {100, 50}}}));
    EXPECT_EQ(frame({over, under}), Boxes{whole});

    // Changes far apart keep to boxes of their own; a piece that shows what is behind it grows the change.
    DrawnPiece glass = far;
    glass.ShowsBehind = true;
    DrawnPiece glow = under;
    glow.Moves = true;
    frame({glow, glass});
    EXPECT_EQ(frame({glow, glass}), Boxes{under.Area});
    const DrawnPiece behindGlass{.Look = 4, .Area = {{55, 45}, {58, 52}}};
    EXPECT_THAT(frame({glow, behindGlass, glass}),
                testing::UnorderedElementsAre(under.Area, PixelBox{{50, 45}, {60, 60}}));

    // A change that overlaps another little, as a bar across the foot of a tall piece, adds only what lies outside it.
    const DrawnPiece tall{.Look = 5, .Area = {{40, 0}, {50, 90}}}, bar{.Look = 6, .Area = {{0, 10}, {100, 20}}};
    frame({});
    EXPECT_THAT(frame({tall, bar}),
                testing::UnorderedElementsAre(tall.Area, PixelBox{{0, 10}, {40, 20}}, PixelBox{{50, 10}, {100, 20}}));

    // Many small changes are joined into a few boxes that hold them all.
    std::vector<DrawnPiece> specks;
    for (int at = 0; at < 10; ++at) {
        specks.push_back({.Look = 10u + at, .Area = {{at * 10, at * 10}, {at * 10 + 2, at * 10 + 2}}});
    }
    frame({});
    const Boxes joined = frame(specks);
    EXPECT_LE(joined.size(), DamageTracker::MostBoxes);
    for (const DrawnPiece& speck : specks) {
        EXPECT_TRUE(std::ranges::any_of(joined, [&](const PixelBox& box) { return box.Holds(speck.Area); }));
    }

    // So are as many as the sparks of a burst, into boxes that do not overlap.
    std::vector<DrawnPiece> sparks;
    for (int at = 0; at < 300; ++at) {
        const glm::ivec2 corner{at * 37 % 97, at * 53 % 89};
        sparks.push_back({.Look = 100u + at, .Area = {corner, corner + 2}});
    }
    frame({});
    const Boxes burst = frame(sparks);
    EXPECT_LE(burst.size(), DamageTracker::MostBoxes);
    for (const DrawnPiece& spark : sparks) {
        EXPECT_TRUE(std::ranges::any_of(burst, [&](const PixelBox& box) { return box.Holds(spark.Area); }));
    }
    for (std::size_t first = 0; first < burst.size(); ++first) {
        for (std::size_t second = first + 1; second < burst.size(); ++second) {
            EXPECT_FALSE(burst[first].Overlaps(burst[second]));
        }
    }
}

TEST(Damage, PiecesThatShareALookAreFoundAmongMany) {
    DamageTracker tracker;
    const auto frame = [&](const std::vector<DrawnPiece>& pieces) {
        tracker.Begin({1000, 100});
        for (const DrawnPiece& piece : pieces) {
            tracker.Add(piece);
        }
        return tracker.Finish();
    };
    // Far more pieces than a few looks, and twins alike in every way that a frame matches in their order.
    std::vector<DrawnPiece> pieces;
    for (int at = 0; at < 400; ++at) {
        const glm::ivec2 corner{at * 37 % 990, at % 3 * 30};
        pieces.push_back({.Look = static_cast<std::uint64_t>(at % 7), .Area = {corner, corner + 4}});
        if (at % 50 == 0) {
            pieces.push_back(pieces.back());
        }
    }
    // New pieces at both ends, so that the pieces between are matched one by one.
    const auto between = [&](std::uint64_t first, std::uint64_t last) {
        std::vector<DrawnPiece> framed{{.Look = first, .Area = {{0, 90}, {4, 94}}}};
        framed.insert(framed.end(), pieces.begin(), pieces.end());
        framed.push_back({.Look = last, .Area = {{990, 90}, {994, 94}}});
        return frame(framed);
    };
    frame(pieces);
    EXPECT_THAT(between(100, 101),
                testing::UnorderedElementsAre(PixelBox{{0, 90}, {4, 94}}, PixelBox{{990, 90}, {994, 94}}));
    const PixelBox before = pieces[300].Area;
    pieces[300].Area.Max.x += 1;
    EXPECT_THAT(between(102, 103),
                testing::UnorderedElementsAre(PixelBox{{0, 90}, {4, 94}}, PixelBox{{990, 90}, {994, 94}},
                                              before.With(pieces[300].Area)));
}

TEST(Damage, APieceMovedLessThanAVisibleStepIsLeftWhereItShows) {
    DamageTracker tracker;
    const auto frame = [&](std::vector<DrawnPiece> pieces) {
        tracker.Begin({100, 100});
        for (const DrawnPiece& piece : pieces) {
            tracker.Add(piece);
        }
        return tracker.Finish();
    };
    // A quad that bobs by tenths of a pixel, and one that may not be held.
    const auto bobbing = [](float x) {
        return DrawnPiece{.Look = static_cast<std::uint64_t>(x * 100),
                          .Shape = 7,
                          .Place = {x, 10},
                          .Area = PixelBox::Around(Rect(x - 1, 9, 12, 12))};
    };
    const DrawnPiece other{.Look = 1, .Area = {{60, 60}, {70, 70}}};
    const DrawnPiece near{.Look = 2, .Area = {{15, 15}, {30, 30}}};
    using Boxes = std::vector<PixelBox>;
    frame({bobbing(10), other});

    EXPECT_EQ(frame({bobbing(10.3f), other}), Boxes{});
    EXPECT_EQ(tracker.Held().size(), 1);
    EXPECT_NEAR(tracker.Held()[0].second.x, -0.3f, 1e-5f);
    // The moves add up from where it shows, and a change beside it leaves it there.
    EXPECT_EQ(frame({bobbing(10.45f), other, near}), Boxes{near.Area});
    ASSERT_EQ(tracker.Held().size(), 1);
    EXPECT_EQ(tracker.Held()[0].first, 0);
    EXPECT_NEAR(tracker.Held()[0].second.x, -0.45f, 1e-5f);
    EXPECT_EQ(frame({bobbing(10.6f), other, near}), Boxes{PixelBox::Around(Rect(9, 9, 12.6f, 12))});
    EXPECT_TRUE(tracker.Held().empty());

    // Nor is a piece held that moves by itself or has no shape to compare.
    DrawnPiece moving = bobbing(10.6f), shapeless = other;
    moving.Moves = true;
    EXPECT_EQ(frame({moving, other, near}), Boxes{moving.Area});
    shapeless.Look = 3;
    shapeless.Place = {0.1f, 0};
    EXPECT_THAT(frame({moving, shapeless, near}), testing::UnorderedElementsAre(moving.Area, other.Area));
}

TEST(Batcher, ListsWhatEachBatchNeedsAndKnowsAPieceThatWasOnlyMoved) {
    const Rect viewport(0, 0, 100, 100);
    const std::shared_ptr<Texture> field = Texture::Create({1, 1}, TextureFormat::DistanceField);
    // Clip space is the world here: a unit is 50 pixels.
    const auto list = [&](const std::function<void(Batcher&)>& strokes) {
        Batcher batcher;
        batcher.Begin(Matrix(1), viewport);
        strokes(batcher);
        return batcher.Result();
    };
    Mesh quad;
    quad.AddRect({-0.5f, -0.5f, 0.2f, 0.2f}, {0, 0, 1, 1});
    Matrix aside(1), grown(1);
    aside[3].x = 0.004f;
    grown[0].x = 1.1f;
    const auto clipped = [&](Rect clip) {
        return [&quad, clip](Batcher& painter) {
            painter.PushClip(clip, Matrix(1));
            painter.Draw(quad, Matrix(1), {});
            painter.PopClip();
        };
    };
    const auto glow = std::make_shared<Shader>("vec4 Shade() { return vColor; }");
    const std::shared_ptr<Material> glowing = Material::Create(glow);
    struct Case {
        std::function<void(Batcher&)> Strokes;
        std::uint8_t Needs;
        bool IsSolid; ///< Where its textures are opaque, it hides what is behind.
    };
    for (const auto& [strokes, needs, isSolid] : std::vector<Case>{
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {}); }, 0, true},
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {.Additive = true}); }, 0, false},
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {.Tint = Color{1, 1, 1, 0.9f}}); }, 0, false},
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {.Look = glowing.get()}); }, 0, false},
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {.Greyed = true}); }, Batch::Greys, true},
             {[&](Batcher& painter) { painter.Draw(quad, Matrix(1), {field.get()}); }, Batch::Fields, false},
             // The clip cuts the quad, or holds all of it.
             {clipped({-1, -1, 0.6f, 2}), Batch::Clips, true},
             {clipped({-1, -1, 1, 2}), 0, true},
         }) {
        const DrawList drawn = list(strokes);
        ASSERT_EQ(drawn.Batches.size(), 1);
        EXPECT_EQ(drawn.Batches[0].Needs, needs);
        EXPECT_EQ(drawn.Batches[0].IsSolid, isSolid);
    }

    // Moved by a fifth of a pixel, a quad keeps its shape; grown, it does not; a longer mesh has none.
    const auto pieceOf = [&](const Mesh& mesh, const Matrix& toWorld) {
        return list([&](Batcher& painter) { painter.Draw(mesh, toWorld, {}); }).Pieces.at(0);
    };
    const DrawnPiece still = pieceOf(quad, Matrix(1)), moved = pieceOf(quad, aside);
    EXPECT_NE(still.Look, moved.Look);
    EXPECT_EQ(still.Shape, moved.Shape);
    EXPECT_NE(still.Shape, 0);
    EXPECT_NEAR(moved.Place.x - still.Place.x, 0.2f, 1e-4f);
    EXPECT_NE(pieceOf(quad, grown).Shape, still.Shape);
    Mesh two = quad;
    two.AddRect({-0.3f, -0.5f, 0.2f, 0.2f}, {0, 0, 1, 1});
    EXPECT_EQ(pieceOf(two, Matrix(1)).Shape, 0);
}

// A large mesh is compared by its parts that share no vertex, as the cells of a sheet of fog; and a view listed from a
// pixel that moved with it by whole pixels lists the same looks.
TEST(Batcher, ListsTheApartPartsOfALargeMeshAsPiecesAndLooksFromAPixel) {
    const Rect viewport(0, 0, 100, 100);
    // Cells of a grid of three by three vertices, side by side in clip space: two triangles to each square of it.
    const auto cell = [](Mesh& mesh, Vector2 corner) {
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                mesh.Vertices.push_back({.Position = {corner + Vector2(x, y) * 0.25f, 0}, .Tint = Color::White()});
            }
        }
        for (std::uint32_t x = 1; x < 3; ++x) {
            for (std::uint32_t y = 1; y < 3; ++y) {
                const std::uint32_t here = first + x * 3 + y, left = here - 3;
                mesh.Indices.insert(mesh.Indices.end(), {left - 1, left, here, left - 1, here, here - 1});
            }
        }
    };
    const auto pieces = [&](const Mesh& mesh, const Matrix& moved, std::optional<Vector2> from) {
        Batcher batcher;
        batcher.Begin(moved, viewport);
        if (from) {
            batcher.ListLooksFrom(*from);
        }
        batcher.Draw(mesh, Matrix(1), {});
        return batcher.Result().Pieces;
    };
    Mesh sheet;
    for (const Vector2& corner : {Vector2(-0.9f, -0.9f), Vector2(-0.3f, -0.9f), Vector2(0.3f, 0.2f)}) {
        cell(sheet, corner);
    }
    EXPECT_EQ(pieces(sheet, Matrix(1), std::nullopt).size(), 3);
    // A triangle that joins the last cell to the first makes them one.
    Mesh joined = sheet;
    joined.Indices.insert(joined.Indices.end(), {0, 20, 26});
    EXPECT_EQ(pieces(joined, Matrix(1), std::nullopt).size(), 1);

    // Moved by 6 pixels right and 2 down, as a camera that moved the other way, and listed from a pixel moved so too.
    Matrix moved(1);
    moved[3] = Vector4(0.12f, -0.04f, 0, 1);
    const std::vector<DrawnPiece> before = pieces(sheet, Matrix(1), Vector2(10, 20));
    const std::vector<DrawnPiece> after = pieces(sheet, moved, Vector2(16, 18));
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t piece = 0; piece < before.size(); ++piece) {
        EXPECT_EQ(after[piece].Look, before[piece].Look) << piece;
        EXPECT_EQ(after[piece].Area.Min - before[piece].Area.Min, glm::ivec2(6, -2)) << piece;
        EXPECT_EQ(after[piece].Area.Size(), before[piece].Area.Size()) << piece;
    }
    EXPECT_NE(pieces(sheet, moved, std::nullopt)[0].Look, pieces(sheet, Matrix(1), std::nullopt)[0].Look);
}

TEST(Batcher, KnowsABatchThatShowsNoPictureSmallerThanItsFullLevelIsSampledAlone) {
    // Clip space is the world here: a unit is 50 pixels, and a picture of 64 texels spans 1.28 units at a texel a
    // pixel. The sampler takes the full level alone up to 2^0.9 texels a pixel, less a margin.
    const Rect viewport(0, 0, 100, 100);
    const std::shared_ptr<Texture> levels = Texture::FromFile("unread", {64, 64}, 6);
    const std::shared_ptr<Texture> flat = Texture::FromFile("unread", {64, 64}, 0);
    const auto square = [](float side, float height = 0) {
        Mesh mesh;
        mesh.AddRect({-0.5f, -0.5f, side, height > 0 ? height : side}, {0, 0, 1, 1});
        return mesh;
    };
    Matrix turned(1), far(1), nearer(1);
    turned[0] = {std::sqrt(0.5f), std::sqrt(0.5f), 0, 0};
    turned[1] = {-std::sqrt(0.5f), std::sqrt(0.5f), 0, 0};
    far[3].w = 2;       // the same everywhere: half the size
    nearer[0].w = 0.5f; // in perspective: nearer along x
    const auto tiled = std::make_shared<Shader>("vec4 Shade() { return Sample(vUv * 3.0); }");
    const std::shared_ptr<Material> tiling = Material::Create(tiled);
    struct Case {
        std::vector<std::pair<Mesh, const Texture*>> Pieces;
        Matrix Transform;
        bool HasTarget;
        bool SamplesFullLevel;
        const Material* Look = nullptr;
    };
    for (const auto& [pieces, transform, hasTarget, expected, look] : std::vector<Case>{
             {{{square(1.28f), levels.get()}}, Matrix(1), true, true},        // a texel a pixel
             {{{square(2.56f), levels.get()}}, Matrix(1), true, true},        // larger than its own size
             {{{square(0.8f), levels.get()}}, Matrix(1), true, true},         // 1.6 texels a pixel
             {{{square(0.64f), levels.get()}}, Matrix(1), true, false},       // 2 texels a pixel
             {{{square(1.28f, 0.4f), levels.get()}}, Matrix(1), true, false}, // squeezed along y alone
             {{{square(1.28f), levels.get()}}, turned, true, true},           // turned, as large as ever
             // Turned and squeezed to 2.2 texels a pixel along its own y: 1.71 along each side of the screen.
             {{{square(1.28f, 0.58f), levels.get()}}, turned, true, true},
             {{{square(2.56f), levels.get()}}, far, true, true},                      // a texel a pixel, at w = 2
             {{{square(2.56f), levels.get()}}, nearer, true, false},                  // in perspective
             {{{square(1.28f), levels.get()}}, Matrix(1), true, false, tiling.get()}, // a shader of its own
             {{{square(0.2f), flat.get()}}, Matrix(1), true, true}, // no smaller levels to choose from
             {{{square(1.28f), levels.get()}, {square(0.3f), levels.get()}},
              Matrix(1),
              true,
              false},                                                    // one small piece in the batch
             {{{square(1.28f), levels.get()}}, Matrix(1), false, false}, // the target's pixels not known
         }) {
        Batcher batcher;
        batcher.Begin(Matrix(1), hasTarget ? std::optional(viewport) : std::nullopt);
        for (const auto& [mesh, picture] : pieces) {
            batcher.Draw(mesh, transform, {picture, look});
        }
        const DrawList list = batcher.Result();
        ASSERT_EQ(list.Batches.size(), 1);
        EXPECT_EQ(list.Batches[0].SamplesFullLevel, expected)
            << pieces.size() << " pieces, the first " << pieces[0].first.Vertices[2].Position.x + 0.5f << " wide";
    }
}

TEST(Batcher, DrawsARampAsStripsOfPlainColourWhereItsTextureWouldShowTheSame) {
    // As above, a unit is 50 pixels, and a picture of 64 texels spans 1.28 units at a texel a pixel.
    const Rect viewport(0, 0, 100, 100);
    const std::shared_ptr<Texture> levels = Texture::FromFile("unread", {64, 64}, 6);
    const std::shared_ptr<Texture> flat = Texture::FromFile("unread", {64, 64}, 0);
    const std::shared_ptr<Texture> repeating = Texture::FromFile("unread", {64, 64}, 0);
    repeating->SetRepeats(true);
    const std::shared_ptr<Texture> edited = Texture::Create({64, 64});
    // Three stops up the texture: two strips, and the ends held.
    const ColorRamp ramp{.Axis = 1, .Stops = {{0.25f, s_Red}, {0.5f, s_Green}, {0.75f, s_Blue.WithAlpha(0.5f)}}};
    const auto square = [](float side, Color32 topTint = {}) {
        Mesh mesh;
        mesh.AddRect({-0.5f, -0.5f, side, side}, {0, 0, 1, 1});
        mesh.Vertices[1].Tint = mesh.Vertices[2].Tint = topTint;
        return mesh;
    };
    const auto plainShader = std::make_shared<Shader>("vec4 Shade() { return Graphic(); }");
    const auto tilingShader = std::make_shared<Shader>("vec4 Shade() { return Sample(vUv * 3.0); }");
    const std::shared_ptr<Material> plain = Material::Create(plainShader), tiling = Material::Create(tilingShader);
    const struct {
        const char* Name;
        Mesh Piece;
        const Texture* Picture;
        bool HasTarget = true;
        const Material* Look = nullptr;
        bool Greyed = false;
        bool IsStrips = true;
    } cases[] = {
        {"a texel a pixel", square(1.28f), levels.get()},
        {"larger", square(2.56f), levels.get()},
        {"a material that draws as the default does", square(1.28f), levels.get(), true, plain.get()},
        {"no smaller levels", square(0.2f), flat.get()},
        {"no smaller levels, target unknown", square(1.28f), flat.get(), false},
        {"smaller than the full level is taken for", square(0.3f), levels.get(), true, nullptr, false, false},
        {"target unknown", square(1.28f), levels.get(), false, nullptr, false, false},
        {"a shader of its own", square(1.28f), levels.get(), true, tiling.get(), false, false},
        {"grey", square(1.28f), levels.get(), true, nullptr, true, false},
        {"tiled", square(1.28f), repeating.get(), true, nullptr, false, false},
        {"pixels no longer those of its file", square(1.28f), edited.get(), true, nullptr, false, false},
        {"a tint that changes across it", square(1.28f, s_Green), levels.get(), true, nullptr, false, false},
    };
    for (const auto& test : cases) {
        Batcher batcher;
        batcher.Begin(Matrix(1), test.HasTarget ? std::optional(viewport) : std::nullopt);
        batcher.Draw(test.Piece, Matrix(1),
                     {.Picture = test.Picture, .Look = test.Look, .Greyed = test.Greyed, .Ramp = &ramp});
        const DrawList& list = batcher.Result();
        ASSERT_EQ(list.Batches.size(), 1) << test.Name;
        EXPECT_EQ(list.Batches[0].TextureCount, test.IsStrips ? 0 : 1) << test.Name;
        if (!test.IsStrips) {
            EXPECT_EQ(list.Batches[0].IndexCount, 6) << test.Name;
            continue;
        }
        // Cut at the three stops into four strips, each corner coloured as the ramp is where it lies.
        std::set<float> cuts;
        for (const PackedVertex& vertex : list.Vertices) {
            cuts.insert(std::round(vertex.Position.y * 1000));
        }
        EXPECT_EQ(cuts.size(), 5) << test.Name;
        const float bottom = test.Piece.Vertices[0].Position.y, height = test.Piece.Vertices[1].Position.y - bottom;
        for (const PackedVertex& vertex : list.Vertices) {
            const Color32 expected = ramp.ColourAt((vertex.Position.y - bottom) / height);
            EXPECT_EQ(vertex.Tint, expected) << test.Name << " at " << vertex.Position.y;
        }
    }
}

TEST(Batcher, APlainSmallPieceGoesOnInTheLargeBatchBeforeIt) {
    // As a highlight's dark sides are drawn: two large, two small, and then a large picture. The small ones cost the
    // large batch nothing at any pixel, so a box of damage that meets several of them draws one call; the picture
    // takes another, as a slot in theirs would be sampled over all their pixels.
    const std::shared_ptr<Texture> picture = Texture::Create({1, 1}), other = Texture::Create({1, 1});
    Mesh large, small;
    large.AddRect({-1, -1, 2, 1}, {0, 0, 1, 1});
    small.AddRect({-0.5f, 0.2f, 0.1f, 0.1f}, {0, 0, 1, 1});
    const auto clipped = [&](Batcher& painter) {
        painter.PushClip({-1, -1, 0.55f, 2}, Matrix(1));
        painter.Draw(small, Matrix(1), {});
        painter.PopClip();
    };
    struct Case {
        std::function<void(Batcher&)> Strokes;
        std::size_t Batches;
    };
    for (const auto& [strokes, batches] : std::vector<Case>{
             {[&](Batcher& painter) {
                  painter.Draw(large, Matrix(1), {});
                  painter.Draw(small, Matrix(1), {});
                  painter.Draw(small, Matrix(1), {});
                  painter.Draw(large, Matrix(1), {picture.get()});
              },
              2},
             // Its picture would take a second slot, at every pixel of the large one.
             {[&](Batcher& painter) {
                  painter.Draw(large, Matrix(1), {picture.get()});
                  painter.Draw(small, Matrix(1), {other.get()});
              },
              2},
             // A clip would give the large batch the dearer shader.
             {[&](Batcher& painter) {
                  painter.Draw(large, Matrix(1), {});
                  clipped(painter);
              },
              2},
             // A large piece after small ones would be drawn by their shader of several slots.
             {[&](Batcher& painter) {
                  painter.Draw(small, Matrix(1), {other.get()});
                  painter.Draw(small, Matrix(1), {picture.get()});
                  painter.Draw(large, Matrix(1), {});
              },
              2},
             // Nor does it take a slot or a step more for small pieces after it.
             {[&](Batcher& painter) {
                  painter.Draw(large, Matrix(1), {picture.get()});
                  painter.Draw(small, Matrix(1), {});
                  painter.Draw(small, Matrix(1), {.Greyed = true});
              },
              2},
             // A small piece of its own texture goes on in its call, and it in theirs, but a large plain one not.
             {[&](Batcher& painter) {
                  painter.Draw(small, Matrix(1), {picture.get()});
                  painter.Draw(large, Matrix(1), {picture.get()});
                  painter.Draw(small, Matrix(1), {picture.get()});
                  painter.Draw(large, Matrix(1), {});
              },
              2},
             // Nor does a picture go on in the call of a large plain piece.
             {[&](Batcher& painter) {
                  painter.Draw(large, Matrix(1), {});
                  painter.Draw(large, Matrix(1), {picture.get()});
              },
              2},
         }) {
        Batcher batcher;
        batcher.Begin(Matrix(1), Rect(0, 0, 100, 100));
        strokes(batcher);
        const DrawList& drawn = batcher.Result();
        EXPECT_EQ(drawn.Batches.size(), batches);
        EXPECT_EQ(drawn.Batches[0].Needs, 0);
    }
}

TEST(Batcher, HoldsABatchsTexturesInOrderOfHowTheyAreSampled) {
    // A driver makes ready code of its own for each order of kinds of texture in a call's slots: pictures of sides
    // other than powers of two, then those of such sides, then fields, whatever order they came in.
    const std::shared_ptr<Texture> field = Texture::Create({4, 4}, TextureFormat::DistanceField),
                                   otherField = Texture::Create({8, 8}, TextureFormat::DistanceField),
                                   square = Texture::Create({4, 4}), otherSquare = Texture::Create({2, 2}),
                                   odd = Texture::Create({3, 5}), otherOdd = Texture::Create({6, 6});
    Mesh quad;
    quad.AddRect({-0.5f, -0.5f, 0.1f, 0.1f}, {0, 0, 1, 1});
    const std::vector<const Texture*> drawn{field.get(),      square.get(),      nullptr,       odd.get(),
                                            otherField.get(), otherSquare.get(), otherOdd.get()};
    Batcher batcher;
    batcher.Begin(Matrix(1), Rect(0, 0, 100, 100));
    for (const Texture* texture : drawn) {
        batcher.Draw(quad, Matrix(1), {texture});
    }
    batcher.End();
    const DrawList& list = batcher.Result();
    ASSERT_EQ(list.Batches.size(), 2);
    using Textures = std::vector<const Texture*>;
    EXPECT_EQ(Textures(list.Batches[0].Textures.begin(), list.Batches[0].Textures.end()),
              Textures({odd.get(), square.get(), field.get(), otherField.get()}));
    EXPECT_EQ(Textures(list.Batches[1].Textures.begin(), list.Batches[1].Textures.begin() + 2),
              Textures({otherOdd.get(), otherSquare.get()}));
    // Each quad still shows its own texture, and the plain one none.
    for (std::size_t piece = 0; piece < drawn.size(); ++piece) {
        const Batch& batch = list.Batches[piece < 5 ? 0 : 1];
        for (const PackedVertex& vertex : std::span(list.Vertices).subspan(piece * 4, 4)) {
            EXPECT_EQ(vertex.Slot == PackedVertex::NoTexture ? nullptr : batch.Textures.at(vertex.Slot), drawn[piece])
                << piece;
        }
    }
}

TEST(Batcher, GivesBackWhatOneLargeFrameLeftOnceFramesStaySmall) {
    // As a map's fog would leave its size held behind every screen after it.
    Mesh quad, many;
    quad.AddRect({-0.5f, -0.5f, 0.1f, 0.1f}, {0, 0, 1, 1});
    for (int index = 0; index < 4000; ++index) {
        many.AddRect({-1 + (index % 64) / 32.0f, -1 + (index / 64) / 32.0f, 0.02f, 0.02f}, {0, 0, 1, 1});
    }
    const auto frame = [](Batcher& batcher, const Mesh& mesh) -> const DrawList& {
        batcher.Begin(Matrix(1), Rect(0, 0, 100, 100));
        batcher.Draw(mesh, Matrix(1), {});
        batcher.End();
        return batcher.Result();
    };
    const auto sizes = [](const DrawList& list) {
        return std::tuple(list.Vertices.size(), list.Indices.size(), list.Batches.size(), list.Pieces.size());
    };
    Batcher batcher, fresh;
    const std::size_t held = frame(batcher, many).Vertices.capacity();
    for (int index = 0; index < 120; ++index) {
        ASSERT_EQ(sizes(frame(batcher, quad)), sizes(frame(fresh, quad))) << index;
    }
    EXPECT_LT(batcher.Result().Vertices.capacity() * 100, held);
    EXPECT_EQ(sizes(frame(batcher, many)), sizes(frame(fresh, many)));
}

TEST(Damage, ABoxDrawsOnlyTheTrianglesThatReachIntoIt) {
    // A 100 by 100 target, offset by 10 pixels: a triangle at each corner of clip space, and one behind the eye.
    DrawList list;
    for (const Vector4& at :
         {Vector4(-1, -1, 0, 1), Vector4(-0.8f, -1, 0, 1), Vector4(-1, -0.8f, 0, 1), Vector4(1, 1, 0, 1),
          Vector4(0.8f, 1, 0, 1), Vector4(1, 0.8f, 0, 1), Vector4(0, 0, 0, -1)}) {
        list.Vertices.push_back({.Position = at});
    }
    list.Indices = {0, 1, 2, 3, 4, 5, 6, 6, 6};
    const Batch lowerLeft{.FirstIndex = 0, .IndexCount = 6}, all{.FirstIndex = 0, .IndexCount = 9};
    const glm::ivec4 viewport(10, 10, 100, 100);
    struct Case {
        Batch Of;
        PixelBox Box;
        std::vector<std::uint32_t> Drawn;
    };
    for (auto [of, box, drawn] : std::vector<Case>{
             {lowerLeft, {{0, 0}, {15, 15}}, {0, 1, 2}},
             {lowerLeft, {{100, 100}, {120, 120}}, {3, 4, 5}},
             {lowerLeft, {{0, 0}, {120, 120}}, {0, 1, 2, 3, 4, 5}},
             // A triangle that only touches the box's edge does not reach into it.
             {lowerLeft, {{20, 10}, {50, 50}}, {}},
             {all, {{40, 40}, {60, 60}}, {6, 6, 6}},
         }) {
        std::vector<std::uint32_t> indices{99};
        EXPECT_EQ(AppendTrianglesWithin(list, of, box, viewport, indices), drawn.size());
        drawn.insert(drawn.begin(), 99);
        EXPECT_EQ(indices, drawn);
    }
}

TEST(Screen, TakesTheWindowsShapeWithinTheLimitsAndWindowPointsLandInIt) {
    struct Case {
        Vector2Int Window;
        Vector2 Size, Point, OnScreen;
    };
    // 16:9, a phone, 4:3, and beyond the narrowest and the widest shapes, where the picture is letterboxed.
    const Case cases[] = {{{1280, 720}, {1920, 1080}, {320, 180}, {480, 810}},
                          {{2340, 1080}, {2340, 1080}, {2340, 0}, {2340, 1080}},
                          {{800, 600}, {1920, 1440}, {400, 300}, {960, 720}},
                          {{960, 1000}, {1920, 1440}, {0, 140}, {0, 1440}},
                          {{2000, 540}, {2592, 1080}, {1648, 540}, {2592, 0}}};
    for (const Case& each : cases) {
        EXPECT_EQ(Screen::SizeFor(each.Window), each.Size) << each.Window.x;
        EXPECT_LT(glm::distance(Screen::FromWindow(each.Point, each.Window), each.OnScreen), 0.01f) << each.Window.x;
    }
    Screen::SetWindowSize({2340, 1080});
    EXPECT_EQ(Screen::Size(), Vector2(2340, 1080));
    Screen::SetAspectLimits({1.5f, 2});
    EXPECT_EQ(Screen::Size(), Vector2(2160, 1080));
    EXPECT_EQ(Screen::FitInto({2340, 1080}), Rect(90, 0, 2160, 1080));
    Screen::SetWindowSize({1920, 1080});
    Screen::SetAspectLimits({});
}

} // namespace
