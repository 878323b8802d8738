/*
 * Drives a ScreenManager through opening, closing and reopening screens and popups, and checks
 * what is current, what is visible and which changes are reported. The fixture builds the screens
 * from text, shows Home and then records each change as "From>To". Most effects are spread over
 * time, so the tests advance the clock by part of an animation and look at the state in between.
 * Later cases build views from prefabs, set up dialogs and fill a panel of reusable rows.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "framework/components/Panels.h"
#include "framework/core/Identity.h"
#include "framework/screens/FadeableScreenView.h"
#include "framework/screens/GenericPopup.h"
#include "framework/screens/ScreenManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;

namespace {

struct Home final : ScreenView {
    static void Describe(Class<Home>& type) { type.Attach(ViewAttribute{}); }
};
ENGINE_CLASS(Home, ScreenView);

// Has a prefab path and is absent from the fixture's screen list, so showing it depends on that
// prefab being there.
struct Cellar final : FadeableScreenView {
    static void Describe(Class<Cellar>& type) { type.Attach(ViewAttribute{.PrefabPath = "Cellar"}); }
};
ENGINE_CLASS(Cellar, FadeableScreenView);

struct Prize final : BasePopupScreen {
    // HideScreensUnder is what turns Home off while this popup is shown.
    static void Describe(Class<Prize>& type) { type.Attach(ViewAttribute{.IsPopup = true, .HideScreensUnder = true}); }
    void OnClosed() override { ++Closes; }
    int Closes = 0;
};
ENGINE_CLASS(Prize, BasePopupScreen);

class ScreenTest : public Testing::EngineTest {
protected:
    ScreenTest() {
        m_Screens = Spawn<ScreenManager>(R"(
rect: {}
Canvas:
ScreenManager: {ScreenList: [Home, Prize, Dialog]}
children:
  Home: {active: false, Home: }
  Prize: {active: false, Prize: {Panel: Panel}, children: {Panel: }}
  Dialog:
    active: false
    GenericPopup: {Panel: Panel, YesButton: Panel}
    children: {Panel: {Button: }})");
        Step();
        // Home is shown before the subscription, so m_Reports starts empty.
        m_Home = m_Screens->ShowScreen<Home>();
        m_Screens->OnScreenChange.Subscribe([this](const ScreenChangeArgs& change) {
            m_Reports.push_back(change.From->ClassName() + ">" + change.To->ClassName());
        });
    }

    void TapMiddle() {
        // Press and release are both fed before a frame runs; the two frames after that let the
        // tap be handled.
        Input::FeedPointerDown({960, 540});
        Input::FeedPointerUp({960, 540});
        Step(2);
    }
    void PressBack() {
        Input::FeedKey(Key::Escape, true);
        Input::FeedKey(Key::Escape, false);
        Step(2);
    }

    Ref<IScreenManager> m_Screens;
    Ref<Home> m_Home;
    std::vector<std::string> m_Reports;
};

TEST_F(ScreenTest, APopupIsReportedAtOnceJoinsTheStackWhenOpenAndUncoversItsScreen) {
    const Ref<Prize> prize = m_Screens->ShowScreen<Prize>();
    const Task<> closed = prize->WaitForClose();
    // While the popup is opening Home is already hidden but still current; the popup takes its
    // place only once open.
    EXPECT_EQ(m_Screens->CurrentScreen(), m_Home);
    EXPECT_FALSE(m_Home->IsActiveAndEnabled());
    RunSeconds(0.5f);
    EXPECT_EQ(m_Screens->CurrentScreen(), prize);

    PressBack();
    // The back key has already begun the closing, so this second request must not run OnClosed
    // again; Closes stays at 1.
    m_Screens->CloseLastPopup();
    Await(closed);
    EXPECT_TRUE(m_Home->IsActiveAndEnabled());
    EXPECT_THAT(m_Reports, ElementsAre("Home>Prize"));
    RunSeconds(0.5f);
    // The wait ends and Home is back before these last two reports arrive, so code that waits for
    // the close cannot count on them.
    EXPECT_THAT(m_Reports, ElementsAre("Home>Prize", "Home>Home", "Home>Home"));
    EXPECT_EQ(prize->Closes, 1);
}

TEST_F(ScreenTest, NoTapOrBackKeyReachesAPopupWhileItAnimates) {
    int answers = 0;
    // Confirming adds 1 and declining adds 10, so a final 1 means exactly one confirmation and no
    // refusal.
    GenericPopupHandler(m_Screens).ShowGenericPopup({}).SetConfirmAction([&] { answers += 1; }).SetDeclineAction([&] {
        answers += 10;
    });
    RunSeconds(0.2f);
    TapMiddle();
    RunSeconds(0.5f);
    EXPECT_EQ(answers, 0);
    // The popup is open now. The first tap answers it and starts the closing, during which the
    // second tap and the back key are ignored.
    TapMiddle();
    TapMiddle();
    PressBack();
    EXPECT_EQ(answers, 1);
}

TEST_F(ScreenTest, ClosingAllEndsEveryWait) {
    const Task<> lower = m_Screens->ShowScreen<Prize>()->WaitForClose();
    const Task<> upper = m_Screens->ShowScreen<GenericPopup>()->WaitForClose();
    RunSeconds(0.5f);
    m_Reports.clear();
    m_Screens->CloseAllPopups();
    // Both waits are over at 0.65 seconds without a report. By 0.8 seconds a single one has come
    // for the two popups together.
    RunSeconds(0.65f);
    EXPECT_TRUE(lower.IsDone() && upper.IsDone() && m_Reports.empty());
    RunSeconds(0.15f);
    EXPECT_THAT(m_Reports, ElementsAre("Home>Home"));
}

TEST_F(ScreenTest, ShowingAPopupThatIsClosingReopensIt) {
    const Ref<Prize> prize = m_Screens->ShowScreen<Prize>();
    const Task<> first = prize->WaitForClose();
    RunSeconds(0.5f);
    prize->Back();
    RunSeconds(0.1f);
    const Task<> second = m_Screens->ShowScreen<Prize>()->WaitForClose();
    RunSeconds(1);
    // The earlier wait ends although the popup was reopened, while the wait taken at the reopening
    // goes on.
    EXPECT_TRUE(first.IsDone() && !second.IsDone() && prize->IsActiveAndEnabled());
    EXPECT_EQ(m_Screens->CurrentScreen(), prize);
}

TEST_F(ScreenTest, WorkQueuedForAfterTheStartRunsEvenIfTheViewIsHiddenFirst) {
    bool granted = false;
    m_Home->EnsureAfterStartRun([&] { granted = true; });
    // One frame is not enough for the queued work, so the view is hidden while that work is still
    // pending.
    Step();
    m_Home->SetObjectActive(false);
    EXPECT_FALSE(granted);
    Step(2);
    EXPECT_TRUE(granted);
}

TEST_F(ScreenTest, AViewIsMadeFromItsPrefabAndAFadingOneIsReportedWhenItIsUncovered) {
    // Without the prefab file the view cannot be made; the failed attempt must not hinder the next
    // one.
    EXPECT_THROW(m_Screens->ShowScreen<Cellar>(), ArgumentError);
    Content::AddFile("prefabs/Cellar.yaml", "{rect: {}, Cellar: {FadeInBlack: Cover}, children: {Cover: {Image: }}}");
    m_Screens->ShowScreen<Cellar>();
    // The report falls between 0.45 and 0.55 seconds, not at the call as it does for a popup.
    RunSeconds(0.45f);
    EXPECT_TRUE(m_Reports.empty());
    RunSeconds(0.1f);
    EXPECT_THAT(m_Reports, ElementsAre("Home>Cellar"));
}

TEST_F(ScreenTest, ASlidingScreenIsReportedAtOnceAndArrivesFromTheSide) {
    Content::AddFile("prefabs/Cellar.yaml", "{rect: {}, Cellar: {FadeInBlack: Cover}, children: {Cover: {Image: }}}");
    m_Screens.As<ScreenManager>()->Setup(Color::Black(), FadeType::MoveScreen, m_Screens->Canvas());
    const Ref<Transform> cellar = m_Screens->ShowScreen<Cellar>({}, false)->GetTransform();
    EXPECT_THAT(m_Reports, ElementsAre("Home>Cellar"));
    // The middle of the screen is at 960, so -1920 is one full width to the left.
    EXPECT_EQ(cellar->LocalPosition().x, -1920);
    RunSeconds(0.5f);
    EXPECT_EQ(cellar->LocalPosition().x, 0);
}

TEST_F(ScreenTest, AListedTemplateIsMadeAtStartUpWithItsComponents) {
    Content::AddFile("prefabs/BackButton.yaml", "{rect: {}, Image: , Button: }");
    Content::AddFile("prefabs/Porch.yaml", R"(
rect: {anchor: stretch}
Home: {ScreenLayout: .}
ScreenComponentsLayout:
  DynamicComponents: [{ComponentPrefab: BackButton, PlaceHolder: Slot, InheritParentDimensions: true}]
children: {Slot: {rect: {size: 300}}})");
    // The list must exist before the manager is spawned, since InstantiateScreens makes the listed
    // views at start-up.
    AddAssets("Views: {class: ScreenViewsInResources, Screens: [Porch]}");
    const auto screens = Spawn<ScreenManager>("{rect: {}, Canvas: , ScreenManager: {InstantiateScreens: true}}");
    Step();
    ASSERT_EQ(screens->Views().size(), 1u);

    int backs = 0;
    screens->OnBackClick.Subscribe([&] { ++backs; });
    screens->ShowScreen<Home>();
    Step(2);
    // The back button takes the size of its 300 unit slot, so a tap in the middle hits it. The
    // click count shows that the added component is wired to the manager.
    TapMiddle();
    EXPECT_EQ(backs, 1);
}

TEST_F(ScreenTest, ADialogShowsOnlyWhatItsSetupGives) {
    const auto screens = Spawn<ScreenManager>(R"(
rect: {}
Canvas:
ScreenManager: {ScreenList: [Dialog]}
children:
  Dialog:
    GenericPopup: {Panel: ., Caption: Caption, Description: Body, YesButton: "Yes", ConfirmButton: One, Confirm2Button: Two}
    children: {Caption: {Text: }, Body: {Text: }, "Yes": {Button: }, One: {Button: }, Two: {Button: }})");
    Step();
    const GenericPopup& dialog =
        GenericPopupHandler(screens).ShowGenericPopup({.Type = GenericPopupType::TwoActions, .Caption = "Well?"});
    std::vector<std::string> shown;
    for (const Ref<Transform>& part : dialog.GetTransform()->Children()) {
        if (part->GetSceneObject()->IsActive()) {
            shown.push_back(part->GetSceneObject()->Name());
        }
    }
    // Two actions and a caption were asked for, so Body and Yes stay hidden. TapShield is not in
    // the text above; the popup adds it as its last child.
    EXPECT_THAT(shown, ElementsAre("Caption", "One", "Two", "TapShield"));
}

struct Row final : Component, virtual IIdentificable {
    int Id() const override { return Number; }
    void SetId(int id) override { Number = id; }
    int Number = 0;
};
ENGINE_CLASS(Row, Component);

struct Rows final : GenericPrefabSelectPanel<Row> {
    // The class is registered with Component as its base, so the panel's own fields, such as
    // Prefab, have to be included here to be set from text.
    static void Describe(Class<Rows>& type) { type.Include<GenericPrefabSelectPanel>(); }
    void SetupPrefab(Row&) override {}
};
ENGINE_CLASS(Rows, Component);

TEST_F(ScreenTest, APanelReusesItsViewsBeforeItMakesAny) {
    Content::AddFile("prefabs/Row.yaml", "Row:");
    const Ref<Rows> rows = Spawn<Rows>("Rows: {Prefab: Row, PanelContent: .}");
    rows->Init({1, 2, 3});
    // The repeated 4 gives one view, so two of the three rows are used again. The third stays a
    // child, which keeps the count at 3, but is no longer found among the active rows.
    rows->Init({3, 4, 4});
    EXPECT_EQ(rows->GetTransform()->ChildCount(), 3);
    EXPECT_EQ(rows->GetComponentsInChildren<Row>().size(), 2u);
    EXPECT_EQ(rows->Instances().back()->Id(), 4);
}

} // namespace
