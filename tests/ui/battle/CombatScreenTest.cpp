/*
 * Plays whole fights through the combat screen of the running game. An arena fight is started
 * through the battle service and waited for until the player may give orders; units then die by a
 * direct Defend call rather than by play, and once one side is gone the result popup opens. The
 * outcome is announced only after that popup is left, so events and progress are checked on both
 * sides of that moment. Practice and sandbox fights begin from their own screens instead and must
 * leave the player's progress as it was.
 */
#include "ui/battle/CombatScreen.h"

#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "economy/RewardEvents.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/assets/IdTables.h"
#include "platform/cloud/CloudDatabase.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/opponents/IOpponentGeneratorService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/IBattleService.h"
#include "roster/heroes/Hero.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/CloudRecord.h"
#include "support/GameTest.h"
#include "ui/battle/panels/BattleLog.h"
#include "ui/battle/panels/HeroSpellBookPanel.h"
#include "ui/battle/panels/UnitDetailsPanel.h"
#include "ui/battle/panels/UnitInfoPanel.h"
#include "ui/battle/panels/UnitTurnOrderPanel.h"
#include "ui/battle/panels/UnitTurnOrderSlot.h"
#include "ui/battle/sandbox/SetupScreen.h"
#include "ui/cards/CardManagmentScreen.h"
#include "ui/cards/FightDetailPopup.h"
#include "ui/cards/details/UnitStatsPanel.h"
#include "ui/common/ITooltipService.h"
#include "ui/popups/GenericDoreviPopup.h"
#include "ui/popups/fight/CombatFinishedPopup.h"
#include "ui/screens/hub/BattleScreen.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

class CombatScreenTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RestartWithConsent();
    }

    template <class View>
    static Ref<View> Top() {
        return Service<IScreenManager>().CurrentScreen().As<View>();
    }
    // Throws instead of asserting, since a fatal assertion cannot be used in a function that
    // returns a value.
    template <class View>
    Ref<View> AwaitView() {
        return RunUntil([] { return bool(Top<View>()); }) ? Top<View>() : throw Error("The view did not open.");
    }
    static ICombatStateMachine& Machine() { return Service<ICombatStateMachine>(); }
    static const BattleProgressState& Progress() { return Service<IBattleProgressService>().Progress(); }

    // Sets m_Screen, which Control needs, so it must run before any control is looked up. It
    // returns when the player can give the first order.
    void StartArenaFight(int rank = 0) {
        m_Fight = Service<IBattleService>().StartFight(rank, BattleSource::Arena);
        m_Screen = AwaitView<CombatScreen>();
        AwaitOrders();
    }
    // A turn of the human is not enough; the player must also be waiting for orders, or a button
    // pressed next could come too early.
    void AwaitOrders() {
        ASSERT_TRUE(
            RunUntil([] { return Machine().IsHumanPlayerTurn() && Machine().CurrentPlayer()->AwaitsOrders(); }));
    }
    Ref<Button> Control(std::string_view path) const {
        return m_Screen->GetTransform()->Find(path)->GetComponent<Button>();
    }
    // Reports the whole stack as dead, so it falls whatever its health. There is no attacker, and
    // the damage of 1000 is the figure that the test of the log expects to read.
    static void Destroy(const Ref<IUnit>& unit) {
        unit->Defend(nullptr, {.FullDamage = 1000, .StackDead = unit->UnitStackCount()});
    }
    static void DestroyEnemies() {
        // The enemies are gathered before the first one is killed, so their deaths cannot disturb
        // the walk over the units.
        std::ranges::for_each(Filtered(Machine().Units(), [](const auto& unit) { return unit->PlayerNumber() == 1; }),
                              Destroy);
    }

    Task<> m_Fight;
    Ref<CombatScreen> m_Screen;
};

TEST_F(CombatScreenTest, AWinPaysBeforeTheResultAndIsAnnouncedAfterIt) {
    const auto& chests = Heard<RewardChestAccuiredEvent>();
    const auto& results = Heard<AfterFightResultEvent>();
    StartArenaFight();
    const int enemies = CountOf(Machine().GetPartialResult(1)->UnitState);
    // Hidden at rank 0; the fight at rank 1 in a later test has it.
    EXPECT_FALSE(Control("Settings/Auto")->GetSceneObject()->IsActive());
    // Two presses give a time scale of 4, but the statistics checked below hold 3: they do not
    // record the scale itself.
    Control("Settings/Speed")->Click();
    Control("Settings/Speed")->Click();
    EXPECT_EQ(Time::Scale(), 4);

    DestroyEnemies();
    const Ref<CombatFinishedPopup> popup = AwaitView<CombatFinishedPopup>();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Service<IPlayerDetails>().Score(), 0);
    EXPECT_EQ(Progress().UnitsKilled, enemies);
    EXPECT_EQ(chests.size(), 1u);
    // Reward and progress are booked by now, while the result is held back until the popup closes.
    EXPECT_TRUE(results.empty());

    popup->Back();
    ASSERT_TRUE(RunUntil([&] { return m_Fight.IsDone(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].PlayerOneResult.Win);
    EXPECT_EQ(results[0].Result.BattleStats.Speed, 3);
}

TEST_F(CombatScreenTest, TheCloudHasTheWinOnceTheResultOpens) {
    StartArenaFight();
    RunSeconds(6);
    const auto cloud = [this] {
        return UserData::Parse(Await(Platform::CloudDatabase::Get().Read(Bookkeeping::DataId())).value_or(""));
    };
    const std::int64_t before = cloud().Counter;
    DestroyEnemies();
    AwaitView<CombatFinishedPopup>();
    RunSeconds(0.5f);
    const UserData record = cloud();
    // A higher counter shows that the record was written anew and is not the one read before.
    EXPECT_GT(record.Counter, before);
    // The comma after the 1 keeps 10 or 11 wins from matching.
    EXPECT_THAT(record.Values(),
                testing::Contains(testing::Pair("Battle_Progress", testing::HasSubstr(R"("BattlesWon":1,)"))));
}

TEST_F(CombatScreenTest, ThePracticeFightsTheOpponentShownAndLeavesNoTrace) {
    const auto& currencies = Heard<ChangeGameCurrencyEvent>();
    const auto& chests = Heard<RewardChestAccuiredEvent>();
    const auto& results = Heard<AfterFightResultEvent>();
    // A copy, since Progress returns a reference to the state that a fight would change.
    const BattleProgressState before = Progress();
    const auto hero = Service<IPlayerDorevi>().PlayerHero();
    const auto counts = [&] {
        std::vector<int> each;
        for (const auto& stack : *hero->Units()) {
            each.push_back(stack->Count());
        }
        return each;
    };
    const std::vector<int> army = counts();
    // Set to a known value, so that a fight that refilled or spent mana would be noticed at the
    // end.
    hero->SetCurrentMana(1);
    const auto opponent = Service<IOpponentGeneratorService>().GetMeOpponent();
    AwaitView<BattleScreen>();
    Service<IScreenManager>().ShowScreen<CardManagmentScreen>();
    AwaitView<CardManagmentScreen>();
    Service<IScreenManager>().ShowScreen<FightDetailPopup>()->WithParams(opponent);
    RunSeconds(1);

    Top<FightDetailPopup>()->FightClick();
    AwaitOrders();
    EXPECT_EQ(Machine().GetPlayer(1)->PlayerHero(), opponent.OponentHero);
    const auto own = Filtered(Machine().Units(), [](const auto& unit) { return unit->PlayerNumber() == 0; });
    // One stack of ours falls too, so that losses written back to the hero would show in the
    // counts.
    Destroy(own.front());
    DestroyEnemies();
    const auto result = AwaitView<CombatFinishedPopup>();
    EXPECT_TRUE(result->GetTransform()->Find("Panel/Frame/Practice")->GetSceneObject()->IsActive());
    EXPECT_FALSE(result->GetTransform()->Find("Panel/Victory/Left")->GetSceneObject()->IsActive());
    EXPECT_FALSE(result->GetTransform()->Find("Panel/Frame/Casualties")->GetSceneObject()->IsActive());

    result->Back();
    AwaitView<BattleScreen>();
    EXPECT_EQ(counts(), army);
    EXPECT_EQ(hero->CurrentMana(), 1);
    EXPECT_EQ(Progress().BattlesFought, before.BattlesFought);
    EXPECT_EQ(Progress().BattlesWon, before.BattlesWon);
    EXPECT_EQ(Progress().UnitsKilled, before.UnitsKilled);
    EXPECT_TRUE(currencies.empty());
    EXPECT_TRUE(chests.empty());
    EXPECT_TRUE(results.empty());
}

TEST_F(CombatScreenTest, LeavingIsOneDefeatWithoutAChest) {
    const auto& chests = Heard<RewardChestAccuiredEvent>();
    int finishes = 0;
    CombatScreen::OnGameFinished.Subscribe(&m_Listener, [&] { ++finishes; });
    StartArenaFight(1);
    EXPECT_TRUE(Control("Settings/Auto")->GetSceneObject()->IsActive());

    m_Screen->Back();
    AwaitView<GenericDoreviPopup>()->Confirm1ActionClick();
    AwaitView<CombatFinishedPopup>();
    // Leaving signals the end twice, yet progress below must book a single defeat.
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(Progress().BattlesFought, 1);
    EXPECT_EQ(Progress().BattlesLose, 1);
    EXPECT_TRUE(chests.empty());
}

TEST_F(CombatScreenTest, TheEndClosesTheLeaveDialogEvenWhileItOpens) {
    StartArenaFight();
    DestroyEnemies();
    ASSERT_TRUE(RunUntil([] { return Machine().BattleFinished(); }));
    // The result opens some time after the battle is over. Waiting 0.8 seconds puts the press on
    // Back into that gap, late enough that the dialog is still opening when the result arrives.
    RunSeconds(0.8f);
    m_Screen->Back();
    const auto dialog = Scenes::FindComponent<GenericDoreviPopup>();
    ASSERT_TRUE(dialog && dialog->IsOpening());

    AwaitView<CombatFinishedPopup>();
    RunSeconds(1);
    EXPECT_FALSE(dialog->GetSceneObject()->IsActive());
    EXPECT_TRUE(Top<CombatFinishedPopup>());
    EXPECT_EQ(Progress().BattlesFought, 1);
    EXPECT_EQ(Progress().BattlesWon, 1);
}

TEST_F(CombatScreenTest, AnOpenBookCastsNeitherASecondSpellNorAfterTheEnd) {
    StartArenaFight();
    const auto& book = m_Screen->SpellBookBookPanel();
    Control("Spells")->Click();
    // Stands for a spell already cast this turn; the click that follows must leave the book open.
    Machine().GetPlayer(0)->SetSpellCastThisTurn(true);
    book->Instances().at(0)->OnClick();
    EXPECT_TRUE(book->Visible());

    DestroyEnemies();
    AwaitView<CombatFinishedPopup>();
    EXPECT_FALSE(book->Visible());
    book->Instances().at(0)->OnClick(); // A logged error would fail the test.
}

/// Where `rect` lies in the local space of `space`.
Rect ScreenLocal(const Transform& space, const RectTransform& rect) {
    // Only two opposite corners are converted, by way of world space. That is enough as long as
    // neither object is rotated or mirrored against the other.
    const Rect& area = rect.LocalRect();
    const Vector3 low = space.ToLocal(rect.ToWorld({area.X, area.Y, 0}));
    const Vector3 high = space.ToLocal(rect.ToWorld({area.Max().x, area.Max().y, 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(CombatScreenTest, ASpellsTooltipStandsWhereItHidesNoUnit) {
    StartArenaFight();
    const auto& book = m_Screen->SpellBookBookPanel();
    Control("Spells")->Click();
    RunSeconds(1);
    const ITooltipService& tooltip = Service<ITooltipService>();
    const Transform& screen = *m_Screen->GetTransform();
    const auto hidden = [&](const Ref<IUnit>& unit) {
        const Vector3 foot = screen.ToLocal(unit->MonoObject()->GetTransform()->Position());
        // A unit counts as hidden when the point 40 above its foot lies under the tooltip.
        return tooltip.OpenArea(screen).Contains({foot.x, foot.y + 40});
    };
    const Ref<IUnit> ours = *FindIf(Machine().Units(), [](const auto& unit) { return unit->PlayerNumber() == 0; });
    const Ref<Transform> figure = ours->MonoObject()->GetTransform();

    // Over the book while nothing stands there; beside it once a unit stands where it was.
    for (const Ref<IUnit>& unit : Machine().Units()) {
        // Far outside the view, so no unit keeps the tooltip from its preferred place.
        unit->MonoObject()->GetTransform()->SetPosition({1e4f, 0, 0});
    }
    book->Instances().at(0)->InfoClick();
    const Rect above = tooltip.OpenArea(screen);
    EXPECT_GE(above.Y, ScreenLocal(screen, *book->GetRect()).Max().y - 1);
    // Puts one unit where the tooltip just stood. Its foot is 20 above the lower edge, so the
    // point tested lies 60 above it, and a tooltip taller than that would hide the unit if it
    // stayed.
    figure->SetPosition(screen.ToWorld({above.Center().x, above.Y + 20, 0}));
    book->Instances().at(0)->InfoClick();
    EXPECT_FALSE(hidden(ours));
    EXPECT_FALSE(tooltip.OpenArea(screen).Overlaps(ScreenLocal(screen, *book->GetRect())));
}

TEST_F(CombatScreenTest, TheStripShowsTheQueueThroughWaitsAndDeaths) {
    StartArenaFight();
    const auto expectQueueInView = [&] {
        RunSeconds(1);
        const UnitTurnOrderPanel& strip = *m_Screen->UnitOrderPanel();
        const Ref<RectTransform> viewport = strip.GetTransform()->Find("Queue")->GetRect();
        const auto placeOf = [&](const UnitScrollSlot& entry) {
            return viewport->ToLocal(entry.Following[0]->Position()).x;
        };
        // Entries left of the viewport's edge have been scrolled out. The rest are sorted by where
        // they appear, so the order on screen is compared with the queue, not the order of
        // storage.
        auto inView =
            Filtered(strip.Units(), [&](const auto& entry) { return placeOf(entry) > viewport->LocalRect().X; });
        SortBy(inView, placeOf);
        UnitList shown;
        std::ranges::transform(inView, std::back_inserter(shown), &UnitScrollSlot::Unit);
        EXPECT_EQ(shown, Machine().CurrentTurnQeueu());

        // The playing unit's place and all before it are scrolled out; each row has room for every unit and a gap.
        const float width = Content::Get<SceneObject>("battle/hud/TurnSlot")->GetRect()->SizeDelta().x;
        const float pitch = width + 12;
        const Ref<RectTransform> rounds = viewport->Find("Rounds")->GetRect();
        const auto* playing =
            FindIf(strip.Units(), [](const auto& entry) { return entry.Unit == Machine().CurrentPlayingUnit(); });
        ASSERT_TRUE(playing);
        // With a slot 100 wide the pitch is 112. If the playing unit is third in the row, two
        // pitches precede it and the shift is -100 - 224 = -324, just enough to carry its own slot
        // out of view as well.
        EXPECT_EQ(rounds->AnchoredPosition().x, -width - pitch * playing->Following[0]->SiblingIndex());
        EXPECT_EQ(rounds->Child(0)->GetRect()->Size().x, pitch * CountOf(strip.Units()));
    };
    expectQueueInView();

    const Ref<IUnit> first = Machine().CurrentPlayingUnit();
    Control("Pass")->Click();
    AwaitOrders();
    ASSERT_NE(Machine().CurrentPlayingUnit(), first);
    expectQueueInView();

    const Ref<IUnit> second = Machine().CurrentPlayingUnit();
    Control("Skip")->Click();
    AwaitOrders();
    Destroy(second);
    expectQueueInView();
}

TEST_F(CombatScreenTest, AUnitThatDiesInViewKeepsItsPlaceUntilItsIconHasFallen) {
    StartArenaFight();
    const UnitList queue = Machine().CurrentTurnQeueu();
    const auto* enemy = FindIf(queue, [](const auto& unit) { return unit->PlayerNumber() == 1; });
    ASSERT_TRUE(enemy);
    const Ref<IUnit> dying = *enemy;
    const Ref<RectTransform> row =
        m_Screen->UnitOrderPanel()->GetTransform()->Find("Queue")->Find("Rounds")->Child(0)->GetRect();
    const int places = CountOf(row->Children());

    Destroy(dying);
    const UnitTurnOrderPanel& strip = *m_Screen->UnitOrderPanel();
    // The entry leaves the list of units first, while its icon still fills a place in the row.
    // That place is given up only when the icon has fallen, so the neighbours do not close up too
    // soon.
    ASSERT_TRUE(
        RunUntil([&] { return !FindIf(strip.Units(), [&](const auto& entry) { return entry.Unit == dying; }); }));
    EXPECT_EQ(CountOf(row->Children()), places);
    RunSeconds(1);
    EXPECT_EQ(CountOf(row->Children()), places - 1);
}

TEST_F(CombatScreenTest, EachPortraitShowsItsHerosFaceOnce) {
    StartArenaFight();
    std::set<const Sprite*> faces;
    for (const Ref<Hero>& hero : Content::All<Hero>()) {
        // Both pictures of a hero count as its face, so a portrait that shows the icon and the
        // avatar together fails with two.
        faces.insert({hero->Icon().Get(), hero->Avatar.Get()});
    }
    for (const char* side : {"OwnHero", "EnemyHero"}) {
        const auto images = m_Screen->GetTransform()->Find(side)->GetComponentsInChildren<Image>();
        EXPECT_EQ(
            std::ranges::count_if(images, [&](const auto& image) { return faces.contains(image->GetSprite().Get()); }),
            1)
            << side;
    }
}

TEST_F(CombatScreenTest, TheLogKeepsEveryLineOfTheBattleAndShowsTheLast) {
    StartArenaFight();
    const Ref<BattleLog> log = m_Screen->GetComponentInChildren<BattleLog>(Search::IncludeInactive);
    std::string told = log->Log();
    // One of ours falls first; then every enemy. Each name is in its side's colour, and each sentence ends.
    auto fallen = Filtered(Machine().Units(), [](const auto& unit) { return unit->PlayerNumber() == 1; });
    ASSERT_GE(fallen.size(), 2u);
    fallen.insert(fallen.begin(),
                  *FindIf(Machine().Units(), [](const auto& unit) { return unit->PlayerNumber() == 0; }));
    const auto sides = Content::Get<IdBasedColor>("SideColors");
    // With equal colours a name painted for the wrong side would go unnoticed.
    ASSERT_NE(sides->GetColor(0).ToHex(), sides->GetColor(1).ToHex());
    for (const Ref<IUnit>& unit : fallen) {
        const std::string name =
            Format("<b><color={0}>{1}</color></b>", sides->GetColor(unit->PlayerNumber()).ToHex(), unit->Name());
        told +=
            Format("\n{0} takes <color=red>1,000</color> damage. {1} died.\n {0} died.", name, unit->UnitStackCount());
        Destroy(unit);
        RunSeconds(1);
    }
    EXPECT_EQ(log->Log(), told);
    const std::string shown = log->GetComponentInChildren<Text>()->GetText();
    EXPECT_TRUE(told.ends_with("\n" + shown));
    // Three breaks make four lines. Each death adds two, so the last two deaths are in view, and
    // the check above makes the view begin at the start of a line.
    EXPECT_EQ(std::ranges::count(shown, '\n'), 3);
}

TEST_F(CombatScreenTest, AnIconTappedTellsOfItsUnitAndTheMostItsStackDeals) {
    StartArenaFight();
    const UnitScrollSlot& entry = m_Screen->UnitOrderPanel()->Units().back();
    // Set by hand so that the product is known: a stack of 10 could deal 4.5 * 10 = 45. Dropping
    // the half before multiplying would give 40.
    entry.Unit->UnitStats().Damage = {2, 4.5f};
    const float most = 4.5f * static_cast<float>(entry.Unit->UnitStackCount());
    entry.Slot.at(0)->GetComponent<Button>()->Click();
    const Ref<UnitInfoPanel> panel = m_Screen->GetComponentInChildren<UnitInfoPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetComponentInChildren<UnitDetailsPanel>()->StatsPanel()->DamageText()->GetText(),
              Format("2 - 4.5, <color=green>max({0})</color>", most));
}

/// Where the window reports a tap at the pixel on which the middle of `object` is drawn.
Vector2 WhereDrawn(const Ref<SceneObject>& object) {
    // The picture may fill only part of the window. The object's centre is taken as a share of the
    // screen, scaled to the picture and shifted by its corner. That gives a height from the
    // bottom, while the window counts from the top, hence the subtraction.
    const Vector2Int window = Screen::WindowSize();
    const Rect picture = Screen::FitInto(window);
    const Vector2 fromBottom =
        picture.Min() + ScreenRect(*object->GetRect()).Center() / Screen::Size() * picture.Size();
    return Screen::FromWindow({fromBottom.x, static_cast<float>(window.y) - fromBottom.y}, window);
}

TEST_F(CombatScreenTest, AResizeInTheFightLaysItOutAgainAndTapsLandOnWhatIsDrawn) {
    StartArenaFight();
    const Ref<SceneObject> cell = Machine().Cells().at(4 + 3 * 9)->GetSceneObject();
    const Ref<SceneObject> pass = Control("Pass")->GetSceneObject(),
                           speed = Control("Settings/Speed")->GetSceneObject();
    int cellTaps = 0, unitTaps = 0, speedTaps = 0;
    cell->GetComponent<Button>()->OnClick.Subscribe(&m_Listener, [&] { ++cellTaps; });
    speed->GetComponent<Button>()->OnClick.Subscribe(&m_Listener, [&] { ++speedTaps; });
    // Measured before the first resize; the grid must keep this distance from the middle in every
    // window.
    const Vector2 cellFromMiddle = ScreenRect(*cell->GetRect()).Center() - Screen::Size() / 2.0f;

    // At the middle of `drawn`, which `target` should take.
    const auto tap = [&](const Ref<SceneObject>& drawn, const Ref<SceneObject>& target) {
        const Vector2 point = WhereDrawn(drawn);
        // Checked before the press, so a miss names the target and the point instead of surfacing
        // as a wrong count at the end.
        ASSERT_EQ(Input::TapReceiverAt(point), target) << target->Name() << " at " << point.x << ", " << point.y;
        // Press, release and leave each get a step of their own, and the leave keeps the pointer
        // from resting on this spot during the next resize.
        Input::FeedPointerDown(point);
        Step();
        Input::FeedPointerUp(point);
        Step();
        Input::FeedPointerLeave();
        Step();
    };
    // The shape of a phone, 4:3, a window beyond the widest shape, and back.
    const Vector2Int windows[] = {{2340, 1080}, {1024, 768}, {3000, 1080}, {1280, 720}};
    for (const Vector2Int& window : windows) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        Step();
        const Vector2 screen = Screen::Size();
        EXPECT_NEAR(screen.x / screen.y, std::clamp(static_cast<float>(window.x) / window.y, 4 / 3.0f, 2.4f), 0.01f);
        // Neither side falls below its reference: another shape adds room on one axis instead of
        // taking it from the other.
        EXPECT_GE(glm::min(screen.x / Screen::ReferenceWidth, screen.y / Screen::ReferenceHeight), 1);

        // The buttons keep to the corners, the grid to the middle.
        const Rect passRect = ScreenRect(*pass->GetRect());
        EXPECT_NEAR(passRect.Max().x, screen.x - 218, 1);
        EXPECT_NEAR(passRect.Min().y, 14, 1);
        EXPECT_LT(glm::distance(ScreenRect(*cell->GetRect()).Center(), screen / 2.0f + cellFromMiddle), 1);

        tap(cell, cell);
        const Ref<IUnit> enemy =
            *std::ranges::find_if(Machine().Units(), [](const auto& each) { return each->PlayerNumber() == 1; });
        const Ref<SceneObject> unit = enemy->MonoObject()->GetSceneObject();
        const HandlerId listening = enemy->UnitClicked.Subscribe(&m_Listener, [&](auto&&...) { ++unitTaps; });
        tap(unit->GetTransform()->Find("Ground")->GetSceneObject(), unit);
        // Without this the same enemy would gather one more listener per window, and the four taps
        // would count 1 + 2 + 3 + 4 = 10.
        enemy->UnitClicked.Unsubscribe(listening);

        tap(speed, speed);
    }
    EXPECT_EQ(cellTaps, 4);
    EXPECT_EQ(unitTaps, 4);
    EXPECT_EQ(speedTaps, 4);
}

TEST_F(CombatScreenTest, TheSandboxTakesOnlySoundArmiesAndLeavesNoTrace) {
    const Ref<SetupScreen> sandbox = Service<IScreenManager>().ShowScreen<SetupScreen>();
    RunSeconds(0.1f);
    const auto sides = sandbox->GetComponentsInChildren<PlayerUnitsSetupPanel>();
    const auto creatures = sandbox->GetComponentsInChildren<UnitSlot>();
    // Shared with the panel below, so the count typed there can be read here.
    const auto stack = std::make_shared<CardUnitStack>(creatures[0]->Unit(), 1);
    sides[0]->AddUnit(stack);
    // The cases build on each other: a refused text leaves the count from before. "x" keeps 1,
    // "25" is taken, and all that follow keep 25, the last one being too large for a 32-bit int.
    for (const auto& [typed, count] : std::vector<std::pair<std::string, int>>{
             {"x", 1}, {"25", 25}, {"", 25}, {"0", 25}, {"-3", 25}, {"10000", 25}, {"99999999999", 25}}) {
        sides[0]->GetComponentInChildren<UnitStackSlot>()->SetStackValue(typed);
        EXPECT_EQ(stack->Count(), count) << typed;
    }
    sandbox->StartCombat();
    // The other side is still empty, so no fight starts.
    EXPECT_EQ(Top<SetupScreen>(), sandbox);

    sides[1]->AddUnit(std::make_shared<CardUnitStack>(creatures[1]->Unit(), 1));
    sandbox->StartCombat();
    AwaitOrders();
    DestroyEnemies();
    AwaitView<CombatFinishedPopup>()->Back();
    AwaitView<SetupScreen>();
    EXPECT_TRUE(sides[0]->IsEmpty());
    EXPECT_EQ(Progress().BattlesFought, 0);
}

} // namespace
} // namespace Dorevi
