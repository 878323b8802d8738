/*
 * Plays the game's guided lessons and checks how they begin, advance, break off and are
 * remembered. The fixture boots with tutorials on and the consent given; its helpers then wait for
 * a lesson by name, tap through it by way of the guide, or break it off with Escape. Results are
 * read from the manager's running tutorial, its last step and the completion flags of its steps.
 * Tests that need steps in another arrangement add a tutorial as YAML and start it themselves.
 */
#include "framework/tutorial/Tutorial.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/DoreviUnitBase.h"
#include "economy/RewardEvents.h"
#include "economy/rewards/RewardAmounts.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/components/FocusedRectView.h"
#include "framework/components/motion/FollowComponent.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "platform/storage/LocalStore.h"
#include "profile/player/ProfileFixture.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "tutorial/ITutorialManager.h"
#include "ui/battle/CombatScreen.h"
#include "ui/battle/panels/BattleLog.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/CardManagmentScreen.h"
#include "ui/cards/details/CardDetailPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/details/HeroStatsPanel.h"
#include "ui/cards/management/CardArmyPanel.h"
#include "ui/cards/management/FightDetailNavigationPanel.h"
#include "ui/cards/management/SpellsPanel.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"
#include "ui/popups/GenericDoreviPopup.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

// The helpers look up services and the running lesson at the time of the call, because a restart
// makes the services anew and a tap may end the lesson or bring on the next.
class TutorialTest : public Testing::ProfileFixture {
protected:
    /// On the hub, where the first tutorial begins.
    void SetUp() override {
        // Must come before a boot, which reads it to decide whether the tutorials count as done.
        // It stays set, so the restart below and later ones keep the tutorials on too.
        m_WithTutorials = true;
        ProfileFixture::SetUp();
        Service<IPlayerSettingsService>().Settings().GDPRAggreed = true;
        Restart();
    }

    static IScreenManager& Screens() { return Service<IScreenManager>(); }
    static Ref<Tutorial> Running() { return Service<TutorialManager>().RunningTutorial(); }
    // The assets carry a prefix: `Lesson("Army")` finds "TutorialArmy".
    static Ref<Tutorial> Lesson(std::string_view name) {
        return Content::Get<Tutorial>("Tutorial" + std::string(name));
    }
    // One character for a step, in the order of the steps: three steps with the first completed
    // give "x--".
    static std::string Flags(const Tutorial& tutorial) {
        std::string flags;
        for (const auto& step : tutorial.Steps()) {
            flags += step->Completed() ? 'x' : '-';
        }
        return flags;
    }

    // True at once if that lesson is already running, and false for as long as a different one is.
    // Used as a negative check it costs the whole limit, so those calls pass a short one.
    bool Begins(std::string_view name, float limitSeconds = 10) {
        return RunUntil([&] { return Running() == Lesson(name); }, limitSeconds);
    }
    // The running lesson is asked for after the half second, so the click goes to whichever is
    // current by then. One must still be running at that point.
    void TapHighlight() {
        RunSeconds(0.5f);
        Running()->OnBoardingGuide()->Click();
    }
    // Press and release are both fed before a frame runs; the three frames let the game act on
    // them.
    void Escape() {
        Input::FeedKey(Key::Escape, true);
        Input::FeedKey(Key::Escape, false);
        Step(3);
    }
    // Stops with step `position` current and not yet completed, counting from 0. Step 0 of the
    // battle lesson passes without a tap, hence the wait for a later one before the tapping
    // starts. It returns void because gtest's ASSERT macros require that.
    void ReachFirstBattleStep(int position) {
        ASSERT_TRUE(Begins("Welcome"));
        TapHighlight();
        ASSERT_TRUE(Begins("FirstBattle"));
        ASSERT_TRUE(RunUntil([] { return Running()->LastStep() > 0; }));
        while (Running()->LastStep() < position) {
            TapHighlight();
        }
    }
    /// A tutorial that the manager does not list.
    Ref<Tutorial> Improvise(std::string_view fields) {
        // Doubled braces come out of `Format` as single ones, and `fields` lands inside the YAML
        // mapping. The asset's name is fixed, so a test should improvise one tutorial at most.
        AddAssets(Format("Improvised: {{class: Tutorial, OnBoardingGuidePrefab: tutorial/Guide, {0}}}", fields));
        const Ref<Tutorial> tutorial = Content::Get<Tutorial>("Improvised");
        // Being unlisted, it has to be given its manager here.
        tutorial->Init(Service<TutorialManager>());
        return tutorial;
    }
};

TEST_F(TutorialTest, EscapeEndsAWaitingStepForGoodAndTheLessonBeginsAnewLater) {
    std::vector<int> announced;
    ReachFirstBattleStep(5);
    // Subscribed once step 5 is current, so the steps tapped through on the way there are not
    // recorded.
    Service<ITutorialManager>().OnTutorialStepCompleted.Subscribe(
        &m_Listener, [&](Ref<ITutorialStep> step) { announced.push_back(step->Tutorial()->LastStep()); });

    Escape();
    RunSeconds(15); // The archers' turn comes, for which that step was waiting.
    EXPECT_FALSE(Running());
    // Steps 0 to 5 are done, the one broken off included, and the other seven are still open.
    EXPECT_EQ(Flags(*Lesson("FirstBattle")), "xxxxxx-------");

    // With no guide in sight, the key has also asked whether to leave.
    ASSERT_TRUE(Screens().CurrentScreen().Is<GenericDoreviPopup>());
    // This key answers the popup, after which the lesson can begin again.
    Escape();
    ASSERT_TRUE(Begins("FirstBattle"));
    TapHighlight();
    // The new run gives both entries: step 0 passes by itself and the tap ends step 1. Neither the
    // Escape nor the archers' turn announced a step, or a further number would stand in front.
    EXPECT_EQ(announced, (std::vector{0, 1}));
}

TEST_F(TutorialTest, EscapeGivesTheFieldItsTapsBack) {
    ReachFirstBattleStep(3);
    ICombatStateMachine& battle = Service<ICombatStateMachine>();
    int taps = 0;
    battle.CellClicked.Subscribe(&m_Listener, [&] { ++taps; });

    // The same cell gets the same click before and after the Escape, so the lesson alone makes the
    // difference between no tap and one.
    battle.Cells().back()->ForceClick();
    EXPECT_EQ(taps, 0);
    Escape();
    battle.Cells().back()->ForceClick();
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialTest, ALessonEndsWithItsBattle) {
    ReachFirstBattleStep(5);
    Service<ICombatStateMachine>().Cancel();
    // No frame runs after `Cancel`, so the lesson has to end within that call.
    EXPECT_FALSE(Lesson("FirstBattle")->Started());
}

TEST_F(TutorialTest, NoGuideStaysOrBeginsOverAnotherView) {
    ASSERT_TRUE(Begins("Welcome"));
    Screens().ShowScreen<CardManagmentScreen>();
    EXPECT_FALSE(Running());
    RunSeconds(6);

    // The hub is left within the delay, and then covered within it.
    Screens().ShowScreen<BattleScreen>();
    Screens().ShowScreen<CardManagmentScreen>();
    EXPECT_FALSE(Begins("Welcome", 2));
    // Going back from the hub puts a popup over it instead of changing the screen; the Escape
    // below closes that popup, and then the lesson may begin.
    Screens().ShowScreen<BattleScreen>()->Back();
    EXPECT_FALSE(Begins("Welcome", 2));

    Escape();
    EXPECT_TRUE(Begins("Welcome"));
}

TEST_F(TutorialTest, TheHealingLessonRunsWhileItsPopupHoldsBackTheQueue) {
    ASSERT_TRUE(Begins("Welcome"));
    Escape();
    // A stack with a single footman left counts as wounded, which gives the healing lesson its
    // occasion.
    Stack("Footman").SetCount(1);
    Screens().ShowScreen<PreFightPopup>()->WithParams([] {});
    // The reward asks for a popup of its own while the fight popup is open. It has to wait in the
    // queue, whereas the lesson must begin within a second.
    Service<IEventAggregator>().Trigger(
        RewardsAcquiredEvent{.Rewards = {CurrencyRewardAmount::Create(Content::Get<GameCurrency>("Gold"), 5)}});

    ASSERT_TRUE(Begins("Healing", 1));
    while (Running()) {
        TapHighlight();
    }
    // Time enough for the reward to show up too early, which the next check would notice.
    RunSeconds(6);
    ASSERT_EQ(Screens().CurrentScreen()->ClassName(), "PreFightPopup");
    Escape();
    EXPECT_TRUE(RunUntil([] { return Screens().CurrentScreen()->ClassName() == "ChestRewardPopup"; }));
}

TEST_F(TutorialTest, ALessonsTurnEndsWithItsTimeOutOrWithTheLesson) {
    ASSERT_TRUE(Begins("Welcome"));
    Escape();
    ASSERT_FALSE(Running());
    const Ref<ScreenView> hub = Screens().CurrentScreen();
    const Ref<Tutorial> lesson =
        Improvise("TriggerScreen: BattleScreen, TutorialSteps: [{StepType: BattleButtonGuideTutorialStep}]");
    ITutorialManager& tutorials = Service<ITutorialManager>();

    CancellationSource timeOut;
    // The lesson runs as soon as the call returns, before another frame. The task stands for its
    // turn in the queue and can end earlier than the lesson does.
    const Task<> timedOut = tutorials.RunTutorialAsync(lesson, hub, timeOut.Token());
    ASSERT_EQ(Running(), lesson);
    RunSeconds(1);
    EXPECT_FALSE(timedOut.IsDone());
    timeOut.Cancel();
    // A tenth of a second is six frames, so the task must end promptly on the cancellation.
    EXPECT_TRUE(RunUntil([&] { return timedOut.IsDone(); }, 0.1f));
    EXPECT_EQ(Running(), lesson) << "the lesson goes on past its turn";

    // The lesson is still running from its first turn and has to be stopped before it can be
    // started again.
    lesson->CallOff();
    // Nothing cancels this token, so the end of the lesson is what has to finish the task.
    const Task<> finished = tutorials.RunTutorialAsync(lesson, hub, CancellationSource().Token());
    ASSERT_EQ(Running(), lesson);
    TapHighlight();
    EXPECT_TRUE(RunUntil([&] { return finished.IsDone(); }, 0.1f)) << "the queue goes on as soon as the lesson ends";
}

TEST_F(TutorialTest, ATutorialThatFailsToStartLeavesNothingBehind) {
    const Ref<Tutorial> tutorial = Improvise("TriggerScreen: CombatScreen, TutorialSteps: [{StepType: TurnOrderStep}]");
    const Ref<ScreenView> cards = Screens().ShowScreen<CardManagmentScreen>();
    // The tutorial is made for the combat screen, and its step cannot be set up on the card screen
    // that it is handed.
    EXPECT_THROW(tutorial->StartTutorial(cards), ArgumentError);
    EXPECT_FALSE(tutorial->Started());
    // Searching from the screen's parent also finds a guide that was put beside the screen and not
    // inside it.
    EXPECT_FALSE(cards->GetTransform()->Parent()->GetComponentInChildren<OnBoardingGuidePrefab>());
}

TEST_F(TutorialTest, SpellStepsSelectTheFirstSpellAndPassOverWhatIsMissing) {
    const Ref<Tutorial> tutorial = Improvise(R"(TriggerScreen: CardManagmentScreen, TutorialSteps: [
        {Index: 0, StepType: SelectRangedUnitCardTutorialStep}, {Index: 1, StepType: UseArcherTutorialStep},
        {Index: 2, StepType: SpellNavigationClickTutorialStep}, {Index: 3, StepType: SpellCardTutorialStep},
        {Index: 4, StepType: UseSpellCardTutorialStep}])");
    const Ref<CardManagmentScreen> cards = Screens().ShowScreen<CardManagmentScreen>();
    tutorial->StartTutorial(cards);
    // Steps 0 and 1 are passed over without a click, so position 2 is current after the first
    // second. The clicks at 2 and 3 are the only two; step 4 is then passed over as well, and the
    // tutorial still completes.
    for (const int position : {2, 3}) {
        RunSeconds(1);
        ASSERT_EQ(tutorial->LastStep(), position);
        tutorial->OnBoardingGuide()->Click();
    }
    RunSeconds(1);
    EXPECT_TRUE(tutorial->Completed());
    EXPECT_TRUE(cards->SpellsPanel()->SpellCards()->GetUnselectedCard(6)->Selected());
}

TEST_F(TutorialTest, HolesTakeTheShapesOfWhatTheyShow) {
    ReachFirstBattleStep(1);
    const Ref<OnBoardingGuidePrefab> guide = Running()->OnBoardingGuide();
    const auto unit = Service<ICombatStateMachine>().CurrentPlayingUnit().As<DoreviUnitBase>();
    // The plate is the first image found under the parent of the unit's stack count. Its sprite
    // serves below to recognise a hole cut for the count.
    const Ref<Sprite> plate =
        unit->StackCount()->GetTransform()->Parent()->GetComponentInChildren<Image>()->GetSprite();
    std::vector<Ref<Sprite>> holes;
    for (const Ref<Transform>& mask : guide->TutorialView()->ClickAbleAreaMask()->GetTransform()->Children()) {
        holes.push_back(mask->GetComponent<Image>()->GetSprite());
    }
    // One hole more than the unit has tiles: a unit on two tiles makes three.
    EXPECT_EQ(holes.size(), 1 + unit->UnitTile().size());
    EXPECT_EQ(std::ranges::count(holes, plate), 0) << "the count has a lesson of its own";

    // The close button's hole is its cross.
    Escape();
    // The first key ended the lesson and also raised the question whether to leave; this one
    // closes that question.
    Escape();
    const Ref<Tutorial> tutorial =
        Improvise("TriggerScreen: CardInfoPopup, TutorialSteps: [{StepType: UnitInfoCloseTutorialStep}]");
    const Ref<CardManagmentScreen> cards = Screens().ShowScreen<CardManagmentScreen>();
    RunSeconds(1);
    cards->ArmyPanel()->UnitCards()->GetUnselectedCard(Stack("Footman").UnitTemplate()->Id())->Click();
    cards->ArmyPanel()->SelectDetailObject()->InfoClick();
    RunSeconds(1);
    const Ref<CardInfoPopup> popup = Screens().CurrentScreen().As<CardInfoPopup>();
    ASSERT_TRUE(popup);
    tutorial->StartTutorial(popup);
    // With a single thing to show, the sprite sits on the mask itself, not on children of it as in
    // the battle.
    EXPECT_EQ(tutorial->OnBoardingGuide()->TutorialView()->ClickAbleAreaMask()->GetSprite(),
              Content::Get<Sprite>("icons/close"));
    // The click on the guide has to reach the close button beneath it, so the popup goes as well
    // as the step.
    tutorial->OnBoardingGuide()->Click();
    RunSeconds(1);
    EXPECT_TRUE(tutorial->Completed());
    EXPECT_NE(Screens().CurrentScreen(), popup);
}

TEST_F(TutorialTest, TheBubblesOfTheFirstBattleStandBesideWhatTheyShowAndOffTheUnitsAndTheLog) {
    ReachFirstBattleStep(1);
    const Ref<CombatScreen> screen = Screens().CurrentScreen().As<CombatScreen>();
    ASSERT_TRUE(screen);
    // Counts the looks at which a bubble could be measured. Without it the test would pass even if
    // no bubble ever appeared.
    int described = 0;
    // Up to the step that waits for the player to bring a sword in reach, which these taps do not.
    for (int taps = 0; Running() == Lesson("FirstBattle") && Running()->LastStep() < 8 && taps < 100; ++taps) {
        // The wait of `TapHighlight` is repeated here because the guide is measured between the
        // wait and the click.
        RunSeconds(0.5f);
        const Ref<OnBoardingGuidePrefab> guide = Running()->OnBoardingGuide();
        const Ref<Text> label = guide->GetComponentInChildren<Text>();
        if (guide->IsActiveAndEnabled() && label && guide->TutorialView() && guide->TutorialView()->ClickAbleArea()) {
            // The text's parent is the bubble, so its margins count in the overlap and not just
            // the words.
            const Rect bubble = ScreenRect(*label->GetTransform()->Parent()->GetRect());
            const std::string step = Running()->Steps().at(Running()->LastStep())->Definition().StepType.Name();
            std::vector<std::pair<std::string, Rect>> shown{
                {"the highlight", ScreenRect(*guide->TutorialView()->ClickAbleArea()->GetRect())}};
            // A hidden log or an inactive unit covers nothing on the screen, so its rectangle is
            // left out.
            if (screen->Log()->GetSceneObject()->IsActive()) {
                shown.emplace_back("the log", ScreenRect(*screen->Log()->GetRect()));
            }
            for (const Ref<Image>& hand :
                 guide->GetComponentInChildren<FollowComponent>()->GetComponentsInChildren<Image>()) {
                shown.emplace_back("the hand", ScreenRect(*hand->GetRect()));
            }
            for (const Ref<IUnit>& unit : Service<ICombatStateMachine>().Units()) {
                if (unit->MonoObject()->GetSceneObject()->IsActive()) {
                    shown.emplace_back(unit->Name(), ScreenRect(*unit.As<DoreviUnitBase>()->Frame()));
                }
            }
            for (const auto& [what, area] : shown) {
                EXPECT_FALSE(bubble.Overlaps(area)) << step << " covers " << what;
            }
            ++described;
        }
        guide->Click();
    }
    // Tells a lesson that arrived at step 8 from a loop that gave up after 100 taps.
    EXPECT_EQ(Running()->LastStep(), 8);
    EXPECT_EQ(described, 6);
}

TEST_F(TutorialTest, ThePlusThatTheLevelUpLessonAsksForSpendsItsPoint) {
    ASSERT_TRUE(Begins("Welcome"));
    Escape();
    Roster().AddHero(*Content::Get<Hero>("Aldric"));
    Screens().ShowScreen<CardManagmentScreen>();
    ASSERT_TRUE(Begins("HeroCard"));
    // Ends when the hero card lesson no longer runs, whether or not the next one has begun by
    // then.
    while (Running() == Lesson("HeroCard")) {
        TapHighlight();
    }
    ASSERT_TRUE(Begins("HeroStats"));
    while (Running()->LastStep() < 6) {
        TapHighlight();
    }
    RunSeconds(0.5f);
    const Ref<CardInfoPopup> popup = Screens().CurrentScreen().As<CardInfoPopup>();
    ASSERT_TRUE(popup);
    const Ref<RectTransform> plus =
        popup->CardDetailPanel()->HeroDetails()->LevelUpStats()->StatModificationPanel()->Buttons().front()->GetRect();
    // Taken before the tap, since the check at the end compares against it: three points must
    // become two.
    const int points = Roster().PlayerHero()->StatsToDistribute();

    const Vector2 finger = LocalToScreen(*plus, Vector3(plus->LocalRect().Center(), 0));
    // Fed as real pointer input and not through the guide's `Click`, because the tap has to find
    // its way to the button under the finger and end the lesson too.
    Input::FeedPointerDown(finger);
    Input::FeedPointerUp(finger);
    Step(3);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Roster().PlayerHero()->StatsToDistribute(), points - 1)
        << "the tap that closes the lesson spends a point";
}

TEST_F(TutorialTest, AnOlderRecordIsTakenOverStepByStep) {
    // The callback runs after the new launch has opened the store and before the game boots, so
    // the boot finds the older record and no newer one.
    Restart({}, [] {
        Platform::LocalStore::Get().DeleteKey("Tutorial_Progress");
        Platform::LocalStore::Get().SetString("Tutorial", R"({"Tutorials": [
            {"Id": 1, "Steps": [{"Index": 0, "Completed": true}]}, {"Id": 99, "Steps": []},
            {"Id": 5, "Started": true, "Completed": true,
             "Steps": [{"Index": 5, "Completed": true}, {"Index": 77, "Completed": true}]}]})");
    });
    EXPECT_FALSE(Platform::LocalStore::Get().HasKey("Tutorial"));
    // The second start has no older record left to read, so what it knows must have been saved
    // when the record was taken over.
    Restart();
    EXPECT_FALSE(Begins("Welcome", 2));
    // Index 5 marks the fourth place, so steps are matched by their index and not by position.
    // Index 77 and tutorial 99 match nothing and are dropped.
    EXPECT_EQ(Flags(*Lesson("Army")), "---x--");
    // The record calls this lesson started and completed, yet neither is taken over: its steps
    // decide.
    EXPECT_FALSE(Lesson("Army")->Started());
}

TEST_F(TutorialTest, ConditionsTurnAtTheirThresholds) {
    AddAssets("{Hundred: {class: HaveScoreCondition, Score: 100}, OwnsArchers: {class: HaveARangedUnit}}");
    // Checks the condition on both sides of the change, so one that held from the start fails as
    // well. The calls below share one game, and their order matters.
    const auto turnsWith = [](const char* condition, bool to, const std::function<void()>& change) {
        EXPECT_NE(Content::Get<ScriptableCondition>(condition)->IsConditionMet(), to) << condition;
        change();
        EXPECT_EQ(Content::Get<ScriptableCondition>(condition)->IsConditionMet(), to) << condition;
    };
    const auto lose = [] { Service<IBattleProgressService>().LogResult(false); };
    const auto gainLevel = [] { Roster().AddHero(*Content::Get<Hero>("Aldric")); };

    turnsWith("AfterFirstBattle", true, lose);
    // A second battle turns it off again: the condition holds after exactly one, and a lost one
    // counts.
    turnsWith("AfterFirstBattle", false, lose);
    // Two missing footmen do not meet the condition yet; one missing ranger on top of them does.
    Stack("Footman").SetCount(Stack("Footman").MaxCount() - 2);
    turnsWith("HasWounded", true, [] { Stack("Ranger").SetCount(Stack("Ranger").MaxCount() - 1); });
    turnsWith("HasHeroPoints", true, gainLevel);
    // Adding the same hero a second time turns the condition off again, so it is not a mere
    // minimum.
    turnsWith("HasHeroPoints", false, gainLevel);
    turnsWith("HasArchers", false, [] { Roster().RemoveUnitFromHero(Stack("Ranger").UnitTemplate()->Id()); });
    EXPECT_TRUE(Content::Get<ScriptableCondition>("OwnsArchers")->IsConditionMet()) << "though none is in the army";
    turnsWith("InArena1", true, [] { Service<IPlayerDetails>().AddScore(99); });
    // Follows on the 99 points above: those leave the condition unmet, and the hundredth meets it.
    turnsWith("Hundred", true, [] { Service<IPlayerDetails>().AddScore(1); });
}

TEST_F(TutorialTest, EveryDescriptionFitsInEveryLanguage) {
    ASSERT_TRUE(Begins("Welcome"));
    // A single live label serves for the texts of all lessons, so they are measured at the size
    // and font that the guide really uses.
    const Ref<Text> label = Running()->OnBoardingGuide()->GetComponentInChildren<Text>();
    for (const char* language : {"en", "de"}) {
        Localization::SetLanguage(language);
        for (const Ref<Tutorial>& tutorial : Service<TutorialManager>().Tutorials()) {
            for (const auto& step : tutorial->Steps()) {
                // The text is read after the change of language, and the long German word fills
                // the placeholder of descriptions that have one. No frame runs in between, so the
                // guide cannot put its own text back before the check.
                label->SetText(Format(step->Definition().Description.Text.Value(), "Steinewerfer"));
                EXPECT_FALSE(label->IsClipped()) << label->PlainText();
            }
        }
    }
}

} // namespace
