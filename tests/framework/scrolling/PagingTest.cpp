/*
 * Builds a pager of three pages, each 800 wide, over a background of two layers, and checks where
 * it comes to rest. One test moves it by slow drags, a fling, a button and a dot, and reads the
 * page back from the offset of Pages. The other sets the scroll position directly and checks which
 * layer shows, with what picture and how far it has shifted.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Sprite.h"
#include "framework/scrolling/paging/BackgroundScroller.h"

using namespace Engine;
using namespace Zelkra;

namespace {

class PagingTest : public Testing::CanvasFixture {
protected:
    PagingTest() : CanvasFixture(Shipped::Yes) {
        // The sizes depend on each other: Pages is 2400 wide because Count is 3 and ItemSize 800.
        // Dots isn't declared here and comes with the prefab.
        Show(R"({Next: {rect: {anchor: top}, Button: {}}, Pager: {prefab: components/Pager,
  SnapScrollerNavigation: {NextButton: Next},
  BackgroundScroller: {HorizontalScroll: true, MoveBackgorunds: true, Backgrounds: [Land], Count: 3, ItemSize: 800},
  children: {
    Land: {before: Pages, ScrollableMonoBackground: {BackgroundFront: A, BackgroundBack: B, FadeTime: 0.2,
                                                     ScrollSprites: [[icons/gold], [skin/white]]},
           children: {A: &layer {rect: {}, Image: {}, RectTransformMoveableGraphic: {}}, B: *layer}},
    Pages: {rect: {size: [2400, 0]}, children: {A: &page {rect: {size: [800, 400]}}, B: *page, C: *page}}}}})");
        RunSeconds(0.5f);
    }
    /// Rests before it lets go.
    void DragSlowly(float from, float to) {
        Input::FeedPointerDown(Point(from, 0));
        // The pointer arrives at frame 60 and the frames up to 90 are the rest, so that distance
        // and not speed decides the page.
        for (int frame = 0; frame <= 90; ++frame) {
            Input::FeedPointerMove(Point(Lerp(from, to, frame / 60.0f), 0));
            Step();
        }
        Input::FeedPointerUp(Point(to, 0));
    }
    float SettledPage() {
        RunSeconds(1.5f);
        // Pages moves left as the page number grows: an offset of -1600 is page 2. Tests compare
        // exactly, so a pager that stops just short of a page fails.
        return -At("Pager/Pages")->AnchoredPosition().x / 800;
    }
};

TEST_F(PagingTest, DragsFlingsButtonsAndDotsEndOnWholePages) {
    // 320 is less than half a page and springs back; the 500 of the next drag is more than half
    // and turns the page.
    DragSlowly(300, -20);
    EXPECT_EQ(SettledPage(), 0);
    DragSlowly(300, -200);
    EXPECT_EQ(SettledPage(), 1);
    // At 300 this is shorter than the slow drag that sprang back, but its speed turns the page.
    Drag(Point(-150, 0), Point(150, 0));
    EXPECT_EQ(SettledPage(), 0);

    At<Button>("Next")->Click();
    EXPECT_EQ(SettledPage(), 1);
    EXPECT_TRUE(At<Button>("Next")->IsInteractable());
    const auto dots = At("Pager/Dots")->GetComponentsInChildren<Image>();
    ASSERT_EQ(dots.size(), 3u);
    // Taken while page 1 shows, so this is the picture of a lit dot. After the tap it has to be on
    // dot 2 and gone from dot 1.
    const Ref<Sprite> lit = dots[1]->GetSprite();
    Tap(dots[2]->GetTransform()->Position());
    EXPECT_EQ(SettledPage(), 2);
    EXPECT_FALSE(At<Button>("Next")->IsInteractable());
    EXPECT_TRUE(dots[2]->GetSprite() == lit && dots[1]->GetSprite() != lit);
}

TEST_F(PagingTest, TheBackgroundSlidesWithinAPageAndCrossFadesToTheNext) {
    // The position, and then the graphic that shows, its picture and its place.
    const std::tuple<float, const char*, const char*, float> cases[] = {
        {0.25f, "A", "icons/gold", -25}, {0.6f, "B", "skin/white", -10}, {1, "A", "icons/gold", 0},
        {1.2f, "A", "icons/gold", 0},    {0.9f, "B", "skin/white", -40},
    };
    // Lets position 1.2 lie past the last page.
    At<ScrollView>("Pager")->SetMovement(ScrollMovement::Unrestricted);
    for (const auto& [position, shown, sprite, x] : cases) {
        At<ScrollView>("Pager")->SetHorizontalPosition(position);
        // Longer than the FadeTime of 0.2, so the layer that shows has reached full alpha.
        RunSeconds(0.5f);
        const auto image = At<Image>(std::string("Pager/Land/") + shown);
        EXPECT_EQ(image->Alpha(), 1) << position;
        EXPECT_EQ(image->GetSprite()->AssetName(), sprite) << position;
        EXPECT_NEAR(image->GetRect()->AnchoredPosition().x, x, 0.01f) << position;
    }
}

} // namespace
