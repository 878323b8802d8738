/*
 * Puts a pooled list through the same checks in four scroll directions. The helpers work along the
 * unit vector Forward, which points from one row to the next, so the tests need no code of their
 * own for a direction. A test shows the list with ShowList, moves it by ScrollToSlot, a drag or
 * the list's own calls, and then compares Seen, a text of what covers five fixed places of the
 * view. Seen reads the live children and not the list's own bookkeeping, so a misplaced or stale
 * row shows up in the text.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/scrolling/InfinityItems.h"

using namespace Engine;
using namespace Zelkra;

namespace {

// Keeps the word it was last given, so that a pooled row that was moved but not reloaded is caught
// by its old word.
class WordRow final : public DynamicInfinityScrollItem<std::string> {
public:
    std::string Word;

private:
    void ReloadData(std::string word) override { Word = std::move(word); }
};
ENGINE_CLASS(WordRow, InfinityBaseItem);

class WordList final : public GenericInfinityScrollView<std::string, WordRow> {};
ENGINE_CLASS(WordList, InfinityScrollView);

// Details configures the list and Forward tells the helpers where to look, so the two have to
// agree. The y axis points up: TopToBottom has Forward (0, -1).
struct Direction {
    const char* Name; ///< Of the test case: the order of the rows.
    const char* Details;
    Vector2 Forward; ///< On the screen.
};

void PrintTo(const Direction& direction, std::ostream* out) {
    *out << direction.Name;
}

/// A view of five rows of 100, on a pool of eight.
class InfinityScrollViewTest : public Testing::CanvasFixture, public testing::WithParamInterface<Direction> {
protected:
    /// Without rows the list waits for them.
    void ShowList(int rows, const std::string& extraRows = "[]") {
        // Format fills {0} and {1}; doubled braces come out as single ones. Prize stays inactive
        // and serves as the object of the extra rows.
        Show(Format(R"({{Prize: {{active: false, rect: {{size: 100}}}}, List: {{
            rect: {{size: 500}}, ScrollView: {{Content: Rows}}, ScrollerDetails: {0},
            ScrollerItemDetails: {{CustomSkipItems: {1}}}, WordList: {{ItemGenerate: 8}},
            children: {{Rows: {{rect: {{size: 100}}, children: {{Row: {{rect: {{size: 100}}, WordRow: {{}}}}}}}}}}}}}})",
                    GetParam().Details, extraRows));
        m_List = At<WordList>("List");
        // With no rows Init isn't called at all, which is not the same as Fill(0), where the list
        // is given an empty set.
        if (rows > 0) {
            Fill(rows);
        }
        Step();
    }
    void Fill(int rows) {
        std::vector<std::string> words;
        for (int row = 0; row < rows; ++row) {
            words.push_back(ToText(row));
        }
        m_List->Init(std::move(words));
    }
    void ScrollToSlot(float slot) {
        // The content moves against Forward to bring later rows into view. For TopToBottom, slot 3
        // gives (0, -1) * -100 * 3 = (0, 300), so the rows go up by three.
        At("List/Rows")->SetAnchoredPosition(GetParam().Forward * -100.0f * slot);
        Step();
    }
    /// What is seen in the middle of each of the five places; "*" for an extra row.
    std::string Seen() const {
        std::vector<std::string> seen;
        // The places follow Forward, so the first row comes first in the text in all four
        // directions. A place that no active row covers adds nothing, which makes the text
        // shorter.
        for (const float place : {-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}) {
            for (const Ref<Transform>& row : At("List/Rows")->Children()) {
                // Children that are switched off keep their rects and could cover a place, so they
                // are passed over.
                if (row->GetSceneObject()->IsActive() &&
                    ContainsScreenPoint(*row->GetRect(), Point(0, 0) + GetParam().Forward * place)) {
                    seen.push_back(row->GetComponent<WordRow>() ? row->GetComponent<WordRow>()->Word : "*");
                }
            }
        }
        return Join(seen, " ");
    }

    Ref<WordList> m_List;
};

// The lambda makes Name a part of the test's name, so names have to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Directions, InfinityScrollViewTest,
    testing::Values(Direction{"TopToBottom", "{}", {0, -1}},
                    Direction{"BottomToTop", "{VerticalType: BottomToTop}", {0, 1}},
                    Direction{"LeftToRight", "{ScrollType: Horizontal}", {1, 0}},
                    Direction{"RightToLeft", "{ScrollType: Horizontal, HorizontalType: RigthToLeft}", {-1, 0}}),
    [](const testing::TestParamInfo<Direction>& info) { return std::string(info.param.Name); });

TEST_P(InfinityScrollViewTest, TenThousandRowsScrollOnASmallPool) {
    ShowList(10'000);
    const Ref<SceneObject> firstObject = m_List->GetItem(0);
    ScrollToSlot(1);
    // The pool of eight first holds rows 0 to 7. One slot on, row 0 has left the view and its
    // object comes back as row 8.
    EXPECT_EQ(m_List->GetItem(8), firstObject);

    // Single steps both ways, jumps far longer than the pool, and both ends. 9995 is the last slot
    // that fills the view, with rows 9995 to 9999.
    for (const int row : {2, 3, 2, 4, 40, 38, 37, 5000, 9994, 9995, 9993, 9991, 0}) {
        ScrollToSlot(static_cast<float>(row));
        EXPECT_EQ(Seen(), Format("{0} {1} {2} {3} {4}", row, row + 1, row + 2, row + 3, row + 4));
    }
    EXPECT_EQ(At("List/Rows")->ChildCount(), 8 + 1) << "The pool, and the template.";

    // The drag runs against Forward, which moves on through the list. The velocity has to be
    // positive whichever way the screen axis points.
    Drag(Point(0, 0) + GetParam().Forward * 200.0f, Point(0, 0) - GetParam().Forward * 200.0f);
    EXPECT_GT(At<ScrollerDetails>("List")->GetVelocity(), 0);
}

TEST_P(InfinityScrollViewTest, ARebuiltListShowsWhereItStands) {
    ShowList(100);
    m_List->SlideFrom(10, 50, 0.3f);
    RunSeconds(0.5f);
    Fill(80);
    // Read without a Step after Fill, so the rebuild itself has to place the rows at 50 again.
    EXPECT_EQ(Seen(), "50 51 52 53 54");

    Fill(3);
    // Three rows fill 300 of the 500, so slot 50 no longer exists and the list needs time to come
    // back to its start.
    RunSeconds(2);
    EXPECT_EQ(Seen(), "0 1 2");
    Fill(0);
    EXPECT_EQ(Seen(), "");
}

TEST_P(InfinityScrollViewTest, ExtraRowsTakeSlotsOfTheirOwn) {
    ShowList(20, "[{Index: 2, Object: Prize}, {Index: 12, Object: Prize}]");
    EXPECT_EQ(Seen(), "0 1 * 2 3");
    m_List->SetCurrentIndex(12);
    Step();
    // Index counts data rows: the second extra row stands right before row 12. With the first one
    // ahead of it, it takes slot 13 and row 12 takes slot 14.
    EXPECT_EQ(Seen(), "* 12 13 14 15");
    // Index 20 is one past the last row, so the offset spans the whole list: 20 rows and 2 extra
    // ones make 22 slots of 100.
    EXPECT_EQ(m_List->GetAnchoredPosition(20), GetParam().Forward * -2200.0f);
}

TEST_P(InfinityScrollViewTest, ScrollingPastTheLockIsPulledBack) {
    ShowList(100);
    m_List->SetLockedIndex(30);
    ScrollToSlot(32);
    RunSeconds(1.1f);
    EXPECT_LE(m_List->GetCurrentIndex(), 30);
    EXPECT_TRUE(m_List->GetItem(m_List->GetCurrentIndex()));
}

TEST_P(InfinityScrollViewTest, ASlideAskedForEarlyWaitsForTheRows) {
    ShowList(0);
    int slid = 0;
    // Asked for before Init, the slide has no rows to go to. It must neither report its end nor
    // get lost: the callback comes once Fill has brought the rows.
    m_List->SlideTo(40, 0.3f, 0, [&] { ++slid; });
    RunSeconds(0.5f);
    EXPECT_EQ(slid, 0);

    Fill(100);
    RunSeconds(0.5f);
    EXPECT_EQ(Seen(), "40 41 42 43 44");
    m_List->SlideTo(60, 0.3f, 0, [&] { ++slid; });
    RunSeconds(0.5f);
    EXPECT_EQ(Seen(), "60 61 62 63 64");
    EXPECT_EQ(slid, 2);

    m_List->SetLockIndex(9);
    // Index 9 still belongs to the content, so ten rows of 100 make 1000. The horizontal
    // directions expect 100, the size that Rows has in the layout.
    EXPECT_EQ(m_List->GetContentSize(), GetParam().Forward.y != 0 ? 1000 : 100);
}

} // namespace
