/*
 * Tests what a canvas draws, in which order and at which size, along with the layout that places
 * its elements. Most drawing tests pass a recording painter to the canvas and compare opacities
 * and widths, so elements are given distinct sizes to be told apart. Layout tests change the tree,
 * step a frame and read back the rectangles. One test makes random changes to the hierarchy and
 * compares the canvas's drawing with a plain walk of the tree.
 */
#include "CanvasFixture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/GraphicMesh.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/batching/Batcher.h"
#include "support/TreeChanges.h"

namespace Testing {
namespace {

using namespace Engine;
using Testing::TreeChange;
using CanvasTest = CanvasFixture;

/// Notes the opacity and width of what is drawn.
struct Recorder final : Painter {
    // One entry for each mesh in drawing order: x is the opacity, y the width in world units.
    std::vector<Vector2> Drawn;
    // Each entry is already multiplied by those beneath it, so the last one is the opacity in
    // force. The initial 1 keeps back() valid while no group is open.
    std::vector<float> Opacities{1};

    void Draw(const Mesh& mesh, const Matrix& toWorld, const Paint& paint) override {
        // The cast holds only for meshes that are a GraphicMesh, which is what a canvas hands over
        // here. The first matrix element is the horizontal scale as long as nothing is rotated.
        Drawn.emplace_back(paint.Tint.a * Opacities.back(),
                           static_cast<const GraphicMesh&>(mesh).Bounds.Width * toWorld[0].x);
    }
    void PushClip(const Rect&, const Matrix&) override {}
    void PopClip() override {}
    void PushMask(const Mesh&, const Matrix&, const Texture*, bool) override {}
    void PopMask() override {}
    void PushOpacity(float opacity) override { Opacities.push_back(Opacities.back() * opacity); }
    void PopOpacity() override { Opacities.pop_back(); }
    // Nothing is culled, so an element missing from the record was left out by the canvas itself.
    bool IsInView(const Rect&, const Matrix&) const override { return true; }
};

std::vector<Vector2> Drawn(Canvas& canvas) {
    Recorder recorder;
    canvas.Draw(recorder);
    return recorder.Drawn;
}

/// From the top left corner of its parent: left, top, width, height.
std::array<float, 4> Placement(const Ref<RectTransform>& rect) {
    // The offsets are distances from the anchors with y upwards, so the upper one is negated to
    // count downwards. The result is a true position only for an element anchored at its parent's
    // top left corner.
    return {rect->OffsetMin().x, -rect->OffsetMax().y, rect->Size().x, rect->Size().y};
}

TEST_F(CanvasTest, DrawsParentsFirstAndSkipsWhatIsHidden) {
    Show(R"({
      Group: {rect: {size: 10}, Image: {}, CanvasGroup: {Alpha: 0.5}, children: {
        Inner: {rect: {size: 20}, Image: {Color: [1, 1, 1, 0.5]}},
        Nested: {rect: {size: 30}, Canvas: {}, Image: {}}}},
      Flat: {rect: {scale: 0}, Image: {}},
      Inverted: {rect: {size: -5}, Image: {}},
      Off: {active: false, Image: {}},
      Last: {rect: {size: 40}, Image: {}}})");
    const Ref<Canvas> canvas = m_Root->GetComponent<Canvas>();
    // Inner has 0.5 of its own times 0.5 from the group, hence 0.25. Nested has a canvas of its
    // own and is absent here, yet the group's opacity still reaches it when it is drawn by itself.
    // Flat, Inverted and Off leave no entry.
    EXPECT_EQ(Drawn(*canvas), (std::vector<Vector2>{{0.5f, 10}, {0.25f, 20}, {1, 40}}));
    EXPECT_EQ(Drawn(*At<Canvas>("Group/Nested")), (std::vector<Vector2>{{0.5f, 30}}));

    At("Last")->SetAsFirstSibling();
    At("Group/Inner")->GetSceneObject()->Destroy();
    Step();
    EXPECT_EQ(Drawn(*canvas), (std::vector<Vector2>{{1, 40}, {0.5f, 10}}));
    // Disabling the outer canvas also silences the one nested in it.
    canvas->SetEnabled(false);
    EXPECT_TRUE(Drawn(*At<Canvas>("Group/Nested")).empty());
}

TEST_F(CanvasTest, TellsThePainterOfItsPartsTwoLevelsDown) {
    // Four images make three parts, because Row lies a level deeper than the names a part carries.
    Show(R"({
      Panel: {rect: {size: 10}, Image: {}, children: {
        List: {rect: {size: 5}, Image: {}, children: {Row: {rect: {size: 2}, Image: {}}}}}},
      Bar: {rect: {size: 10}, Image: {}}})");
    Batcher batcher;
    batcher.Begin(Matrix(1));
    m_Root->GetComponent<Canvas>()->Draw(batcher);
    batcher.End();
    std::vector<std::string> parts;
    for (const DrawList::Part& part : batcher.Result().Parts) {
        parts.push_back(Format("{0}/{1}", part.Objects[1], part.Objects[2]));
    }
    // The row is counted with its list, and the bar's part names no list.
    EXPECT_EQ(parts, (std::vector<std::string>{"Panel/", "Panel/List", "Bar/"}));
}

TEST_F(CanvasTest, ListsAgainOnlyWhatChangedAsAFreshListingWould) {
    std::string children;
    for (int id = 1; id <= 30; ++id) {
        // The width equals the id, so a recorded width names its object. Ids 7, 14, 21 and 28 get
        // a canvas of their own, and whatever is moved beneath them leaves the root's drawing too.
        children += (id > 1 ? ", " : "") + ToText(id) + ": {rect: {size: " + ToText(id) + "}, Image: {}" +
                    (id % 7 == 0 ? ", Canvas: {}" : "") + "}";
    }
    Show("{" + children + "}");
    const Ref<Canvas> canvas = m_Root->GetComponent<Canvas>();
    std::vector<Ref<SceneObject>> objects;
    for (int id = 1; id <= 30; ++id) {
        objects.push_back(At(ToText(id))->GetSceneObject());
    }
    // Parents first, in the order of the hierarchy, leaving out what is off and what another canvas holds.
    std::function<void(const Transform&, std::vector<int>&)> expect = [&](const Transform& transform,
                                                                          std::vector<int>& widths) {
        for (const Ref<Transform>& child : transform.Children()) {
            const Ref<SceneObject> object = child->GetSceneObject();
            // An inactive object hides its whole subtree, whereas a disabled image below hides
            // only itself and its children are still visited.
            if (object->IsActive() && !object->GetComponent<Canvas>()) {
                if (object->GetComponent<Image>()->IsEnabled()) {
                    widths.push_back(RoundToInt(object->GetRect()->Size().x));
                }
                expect(*child, widths);
            }
        }
    };
    // The painter records world widths, so the root's scale has to be divided out to get the ids
    // back.
    const auto scale = [&] { return canvas->GetTransform()->LocalScale().x; };

    // The fixed seed repeats the same 300 changes on each run, so the number in a failure message
    // can be reproduced.
    Random::Seed(5);
    for (int change = 0; change < 300; ++change) {
        const Ref<SceneObject>& object = objects[Random::Range(0, 30)];
        const auto pickParent = [&] {
            const Ref<SceneObject>& parent = objects[Random::Range(0, 30)];
            if (parent->GetTransform()->IsChildOf(*object->GetTransform())) {
                // A parent from the object's own subtree would close a loop in the hierarchy, so
                // null is returned in its place.
                return Ref<Transform>();
            }
            // The root is picked one time in five on top of the ordinary picks, which keeps
            // objects coming back to the top level.
            return Random::Fraction() < 0.2f ? m_Root->GetTransform() : parent->GetTransform();
        };
        Testing::Change(static_cast<TreeChange>(Random::Range(0, 4)), *object, *object->GetComponent<Image>(),
                        pickParent, Keep::LocalPlacement);
        std::vector<int> widths;
        expect(*m_Root->GetTransform(), widths);
        std::vector<int> drawn;
        for (const Vector2& each : Drawn(*canvas)) {
            drawn.push_back(RoundToInt(each.y / scale()));
        }
        ASSERT_EQ(drawn, widths) << "after change " << change;
    }
}

TEST_F(CanvasTest, APressedButtonDipsAndComesBackToRest) {
    Show("{Button: {rect: {size: 100}, Image: {}, Button: {}}}");
    Input::FeedPointerDown(Point(0, 0));
    Step(10);
    // Ten frames are enough for the press to shrink the button from 100 to 94.
    EXPECT_NEAR(Drawn(*m_Root->GetComponent<Canvas>()).at(0).y, 94, 0.01);
    Input::FeedPointerUp(Point(0, 0));
    Step(15);
    // The comparison is exact on purpose: the return has to end at the full size, not merely near
    // it.
    EXPECT_EQ(Drawn(*m_Root->GetComponent<Canvas>()).at(0).y, 100);

    // A button at rest must stop touching the scene, so the change count has to stand still over
    // three idle frames.
    const std::uint64_t changes = Scenes::ChangeCount();
    Step(3);
    EXPECT_EQ(Scenes::ChangeCount(), changes);
}

TEST_F(CanvasTest, FilledImagesShowTheirShare) {
    Show("{Bar: {rect: {size: [200, 100]}, Image: {Fill: FromRight}}}");
    const Ref<Image> bar = At<Image>("Bar");
    Tweens::Fill(bar, 0.25f, 0.1f);
    // The tween lasts 0.1 seconds, so twice that is past its end and the share is exactly a
    // quarter.
    RunSeconds(0.2f);
    EXPECT_EQ(bar->GetMesh().Bounds.Max().x, 100);
    // The bar reaches from -100 to 100, and a quarter of its 200 counted from the right begins at
    // 50.
    EXPECT_TRUE(std::ranges::all_of(bar->GetMesh().Vertices, [](const Vertex& each) { return each.Position.x >= 50; }));
    // A quarter turn anticlockwise from the top covers the upper left quadrant, from (-100, 0) to
    // (0, 50).
    bar->SetFillMode(FillMode::Anticlockwise);
    EXPECT_NEAR(glm::distance(bar->GetMesh().Bounds.Min(), {-100, 0}), 0, 0.01);
    EXPECT_NEAR(glm::distance(bar->GetMesh().Bounds.Max(), {0, 50}), 0, 0.01);
    // A share that is not a number gives an empty mesh instead of vertices with broken positions.
    bar->SetFillAmount(NAN);
    EXPECT_TRUE(bar->GetMesh().IsEmpty());
}

TEST_F(CanvasTest, ASlicedBarShowsALowShareAsShortAndKeepsItsRoundStart) {
    Show("{Bar: {rect: {size: [250, 34]}, Image: {Sprite: skin/fill-green, Fill: FromLeft}}}");
    const Ref<Image> bar = At<Image>("Bar");
    // The low shares are the hard ones: 0.03 of 250 is only 7.5 wide and 1/28 about 8.9, so a
    // sliced end could easily come out wider than its share.
    for (const float share : {1 / 28.0f, 0.03f, 0.5f, 1.0f}) {
        bar->SetFillAmount(share);
        const auto [leftmost, rightmost] = std::ranges::minmax_element(
            bar->GetMesh().Vertices, {}, [](const Vertex& each) { return each.Position.x; });
        EXPECT_NEAR(rightmost->Position.x - leftmost->Position.x, 250 * share, 0.01) << share;
        // The start is the sprite's own, however little is shown.
        EXPECT_EQ(leftmost->Uv.x, Content::Get<Sprite>("skin/fill-green")->UvRect().X) << share;
    }
}

TEST_F(CanvasTest, ACanvasCoversTheScreenOnlyWhileNoOtherHoldsIt) {
    Show("{Panel: {rect: {size: [400, 300]}, children: {Inner: {rect: {anchor: stretch}, Canvas: {}}}}}");
    const Ref<RectTransform> inner = At("Panel/Inner");
    const Ref<Canvas> canvas = inner->GetComponent<Canvas>();
    EXPECT_EQ(inner->Size(), Vector2(400, 300));
    EXPECT_EQ(canvas->RootCanvas(), m_Root->GetComponent<Canvas>());

    // Without a parent the canvas becomes its own root and takes the size of the screen in place
    // of the panel's 400 by 300.
    inner->SetParent(nullptr);
    Step();
    EXPECT_EQ(canvas->RootCanvas(), canvas);
    EXPECT_EQ(inner->Size(), Vector2(1920, 1080));
    EXPECT_EQ(ScreenRect(*inner).Center(), Vector2(960, 540));

    inner->SetParent(At("Panel"), Keep::LocalPlacement);
    // Back beneath another canvas, a size set by hand has to survive the next frame; a canvas that
    // still covered the screen would overwrite it.
    inner->SetSize({100, 100});
    Step();
    EXPECT_EQ(canvas->RootCanvas(), m_Root->GetComponent<Canvas>());
    EXPECT_EQ(inner->Size(), Vector2(100, 100));
}

TEST_F(CanvasTest, ACameraCanvasFollowsItsCameraAndLiesBeneathOverlays) {
    const Ref<Camera> camera = Spawn<Camera>("{tag: MainCamera, transform: {pos: [0, 0, -10]}, Camera: {}}");
    const Ref<Image> image = Spawn<Image>(R"({rect: {}, Canvas: {Mode: Camera, SortingOrder: 9}, children: {
      Corner: {rect: {anchor: bottom-left, pos: [100, 50], size: 200}, Image: {}}}})");
    // The camera moves after the canvas exists. The screen positions below come out as if it had
    // not, because the canvas moves along with it.
    camera->GetTransform()->SetPosition({7, -3, -10});
    Step();
    // The lower left corner lies at (100, 50) and the size is 200, so the upper right is at (300,
    // 250). In the same way the screen point (110, 70) is (10, 20) from that corner.
    EXPECT_NEAR(glm::distance(ScreenRect(*image->GetRect()).Max(), {300, 250}), 0, 0.01);
    EXPECT_NEAR(glm::distance(ScreenToLocal(*image->GetRect(), {110, 70}), {10, 20}), 0, 0.01);
    EXPECT_EQ(Input::ObjectAt({110, 70}), image->GetSceneObject());
    Show("{Cover: {Image: {}}}");
    // The overlay takes the hit although the camera canvas has sorting order 9, so the order does
    // not lift it above an overlay.
    EXPECT_EQ(Input::ObjectAt({110, 70})->Name(), "Cover");
}

TEST_F(CanvasTest, ARowSharesOutItsWidthAndFollowsChanges) {
    Show(R"({Row: {rect: {size: [420, 100]},
      HorizontalLayout: {Padding: 10, Spacing: 20, ControlWidth: true, Align: BottomLeft}, children: {
        A: {rect: {size: 30}, LayoutElement: {MinWidth: 40, PreferredWidth: 100}},
        Ignored: {rect: {}, LayoutElement: {Ignore: true, PreferredWidth: 500}},
        B: {rect: {size: 50}, LayoutElement: {PreferredWidth: 60, FlexibleWidth: 1}}}}})");
    // Of 420, the padding takes 20 and the one gap 20, which leaves 380. A gets its preferred 100
    // and B its 60 plus the spare 220, as only B is flexible. Ignored costs neither width nor a
    // gap. Bottom alignment puts the 30 high A at 100 - 10 - 30 = 60 from the top.
    EXPECT_EQ(Placement(At("Row/A")), (std::array<float, 4>{10, 60, 100, 30}));
    EXPECT_EQ(Placement(At("Row/B")), (std::array<float, 4>{130, 40, 280, 50}));

    At("Row")->SetSize({140, 100});
    Step();
    // Now 100 is left for a preferred 160 and a minimum of 40. That is halfway between the two, so
    // A gets 70 and B 30, starting at 10 + 70 + 20.
    EXPECT_EQ(Placement(At("Row/B")), (std::array<float, 4>{100, 40, 30, 50}));
    At("Row/A")->SetObjectActive(false);
    Step();
    // With A off its gap goes as well, and B fills the whole 120 between the paddings.
    EXPECT_EQ(Placement(At("Row/B")), (std::array<float, 4>{10, 40, 120, 50}));
}

TEST_F(CanvasTest, AFittedColumnGrowsWithWrappedTextAndGridsInOneFrame) {
    Show(R"({Column: {rect: {size: [320, 0]}, SizeFitter: {Height: Preferred},
      VerticalLayout: {ControlWidth: true, ControlHeight: true, ExpandWidth: true}, children: {
        Words: {Text: {Style: Body, Size: 40, Text: One}},
        Grid: {GridLayout: {CellSize: 100, Spacing: 10}, children: {A: {}, B: {}, C: {}, D: {}}}}}})");
    // One line of text is 50 high. Three cells and two gaps fill the width of 320 exactly, so D
    // starts a second row at 110 and the grid is 210 high.
    EXPECT_EQ(At("Column")->Size().y, 50 + 210);
    EXPECT_EQ(Placement(At("Column/Grid/D")), (std::array<float, 4>{0, 110, 100, 100}));

    At<Text>("Column/Words")->SetText("Enough words for a second line");
    Step();
    // The text's height depends on the width it is given, and the grid's place on that height. One
    // frame has to settle both.
    EXPECT_EQ(Placement(At("Column/Grid")), (std::array<float, 4>{0, 100, 320, 210}));
    // The text has wrapped at its full size rather than shrunk to stay on one line.
    EXPECT_EQ(At<Text>("Column/Words")->FittedSize(), 40);

    At("Column")->SetObjectActive(false);
    At("Column/Grid/D")->SetObjectActive(false);
    // No frame is stepped here: the rebuild has to work at once, and on a column that is switched
    // off. Without D the grid is a single row of 100.
    Layout::RebuildNow(*At("Column"));
    EXPECT_EQ(At("Column")->Size().y, 100 + 100);
}

TEST_F(CanvasTest, AnAspectFitterFollowsItsParent) {
    Show("{Frame: {rect: {size: [400, 100]}, children: {Fit: {AspectFitter: {Ratio: 2}}, Cover: {AspectFitter: {Ratio: "
         "2, Mode: CoverParent}}}}}");
    EXPECT_EQ(At("Frame/Fit")->Size(), Vector2(200, 100));
    At("Frame")->SetSize({100, 400});
    Step();
    EXPECT_EQ(At("Frame/Fit")->Size(), Vector2(100, 50));
    // Covering a parent of 100 by 400 at a ratio of 2 takes the full height and lets the width run
    // over to 800, whereas fitting stops at 100 by 50.
    EXPECT_EQ(At("Frame/Cover")->Size(), Vector2(800, 400));
}

} // namespace
} // namespace Testing
