/*
 * Tries single battle widgets without a battle: a test puts a prefab on a bare 1920 by 1080 rect,
 * drives it through its own methods and reads back texts, positions, sizes or mesh vertices.
 * Animated widgets are moved on with RunSeconds, at times only halfway.
 */
#include "engine/canvas/GraphicMesh.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/battle/panels/UnitTargettingPanel.h"
#include "ui/common/SmallWidgets.h"
#include "ui/common/TooltipPanel.h"

using namespace Engine;

namespace Dorevi {
namespace {

class BattlePanelsTest : public Testing::ContentTest {
protected:
    template <class T>
    Ref<T> Show(std::string_view prefab) {
        m_Screen->SetSizeDelta({1920, 1080});
        return Instantiate(Content::Get<SceneObject>(prefab), m_Screen)->template GetComponent<T>();
    }

    Ref<RectTransform> m_Screen = SceneObject::CreateRect("Screen")->GetRect();
};

TEST_F(BattlePanelsTest, APreviewShowsDeathsIfAnyAreLikelyAndElseDamage) {
    // One card serves all cases in turn, so each result must also replace the one before it.
    // Damages of 10 and 10.05 round to one number, while 10 and 11 give a range. One possible
    // death is enough to show deaths instead, from 0 to 1.
    const struct {
        AttackPrewiev Preview;
        std::string Row, Says;
    } cases[] = {
        {{{.FullDamage = 10}, {.FullDamage = 10.05f}}, "Damage", "10"},
        {{{.FullDamage = 10}, {.FullDamage = 11}}, "Damage", "10 - 11"},
        {{{.FullDamage = 4}, {.FullDamage = 9, .StackDead = 1}}, "Deaths", "0 - 1"},
        {{{.FullDamage = 20, .StackDead = 2}, {.FullDamage = 24, .StackDead = 2}}, "Deaths", "2"},
        {{.Resistance = 100}, "Damage", "Immune"},
        {{}, "", ""},
    };
    const auto card = Show<AttackInfoScript>("battle/hud/Preview");
    for (const auto& [preview, row, says] : cases) {
        card->SetAttackResult(preview);
        // Inactive rows are not found, so this is the row on view. An empty preview has none, and
        // both comparisons fall back to empty text.
        const Ref<Text> label = card->GetTransform()->Find("Plate")->GetComponentInChildren<Text>();
        EXPECT_EQ(label ? label->GetTransform()->Parent()->GetSceneObject()->Name() : "", row);
        EXPECT_EQ(label ? label->GetText() : "", says);
    }
}

TEST_F(BattlePanelsTest, APreviewAskedToShowWhileHidingFirstHidesAndThenShowsAgain) {
    const auto card = Show<AttackInfoScript>("battle/hud/Preview");
    const Ref<Transform> body = card->GetTransform()->Find("Plate");
    card->Show();
    RunSeconds(1);
    card->Hide();
    RunSeconds(0.3f);
    const float shrinking = body->LocalScale().x;
    card->Show();
    RunSeconds(0.1f);
    // Still smaller than when Show was called: the hiding runs to its end before the card grows
    // again.
    EXPECT_LT(body->LocalScale().x, shrinking);
    RunSeconds(1);
    EXPECT_TRUE(body->GetSceneObject()->IsActive());
    EXPECT_EQ(body->LocalScale().x, 1);
}

TEST_F(BattlePanelsTest, ATooltipStaysOnTheScreenAndReplacesItsPanel) {
    const auto tooltip = Show<TooltipPanel>("views/Tooltip");
    const Ref<RectTransform> window = tooltip->GetTransform()->Find("Window")->GetRect();
    const Vector2 textSize = window->Size();
    const Ref<RectTransform> corner = SceneObject::CreateRect("Corner", m_Screen)->GetRect();
    corner->SetAnchoredPosition({950, 530});

    const Ref<RectTransform> panel = SceneObject::CreateRect("Panel")->GetRect();
    tooltip->Show(panel, corner);
    EXPECT_EQ(window->Size(), Vector2(120, 160));
    // The window is placed by the middle of its lower edge, so half its width and its full height
    // put it flush with the upper right corner.
    EXPECT_EQ(window->AnchoredPosition(), tooltip->GetRect()->LocalRect().Max() - Vector2(60, 160));

    tooltip->Show("Short", corner, false);
    RunSeconds(0.1f);
    // The handle turns false once its object is destroyed, so the tooltip must dispose of the
    // panel it was given.
    EXPECT_FALSE(panel);
    EXPECT_EQ(window->Size(), textSize);
}

TEST_F(BattlePanelsTest, ABarLowInItsRangeIsLaidOutTwiceAsWideAsItIsHighButDrawnAsFarAsItsShare) {
    Content::AddFile("prefabs/Bar.yaml", "rect: {size: [400, 26]}\nAnchorFiller: {FillerImage: Fill}\n"
                                         "children: {Fill: {rect: {anchor: stretch}, Image: {}}}");
    const auto bar = Show<AnchorFiller>("Bar");
    const Ref<RectTransform> fill = bar->GetTransform()->Find("Fill")->GetRect();
    // At 0.03 the share is 12 of 400, less than twice the height of 26, so the fill is laid out 52
    // wide and only its mesh stops at 12. The value comes again after 0 to show that an empty bar
    // recovers.
    for (const auto [amount, width] :
         {std::pair{0.5f, 200.0f}, {0.03f, 52.0f}, {0.0f, 0.0f}, {0.03f, 52.0f}, {1.0f, 400.0f}}) {
        bar->SetFillAmount(amount);
        EXPECT_FLOAT_EQ(fill->Size().x, width) << amount;
        EXPECT_FLOAT_EQ(fill->OffsetMin().x, 0) << amount;
        const auto [leftmost, rightmost] = std::ranges::minmax_element(
            fill->GetComponent<Image>()->GetMesh().Vertices, {}, [](const Vertex& each) { return each.Position.x; });
        EXPECT_NEAR(amount > 0 ? rightmost->Position.x - leftmost->Position.x : 0, 400 * amount, 0.01) << amount;
    }
}

TEST_F(BattlePanelsTest, OverlappingChangesOfALabelEndOnTheLastValueWithoutDrift) {
    const auto label = Show<Text>("skin/Label")->GetSceneObject()->AddComponent<AddSubstractAnimationTMP>();
    label->AnimateAdd("5", "15", 40);
    RunSeconds(0.1f);
    label->AnimateSubstract("2", "13", 40);
    RunSeconds(1.2f);
    EXPECT_EQ(label->GetText(), "13");
    // The second change starts while the first is still under way; taking a shifted place as its
    // origin would leave an offset here.
    EXPECT_EQ(label->GetTransform()->Find("AditionLabel")->GetRect()->AnchoredPosition(), Vector2());
}

} // namespace
} // namespace Dorevi
