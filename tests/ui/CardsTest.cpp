/*
 * The card screens are driven as a player would use them: the army screen is opened, a card is
 * tapped, its detail popup pages or upgrades, and the labels and icons are read back. OpenDetail
 * builds on OpenArmy, and both let a second of game time pass before handing out a reference. The
 * stacks, cards and gold are prepared before a screen opens, unless the test is about a change
 * while it is open. The last tests spawn single prefabs without a screen.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "framework/screens/IScreenManager.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/player/ProfileFixture.h"
#include "roster/cards/UnitType.h"
#include "roster/heroes/Hero.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/CardManagmentScreen.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroLevelDetails.h"
#include "ui/cards/management/CardArmyPanel.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

class Cards : public Testing::ProfileFixture {
protected:
    CardArmyPanel& OpenArmy() {
        // Popups left from an earlier call are closed first, so a test can open the army again
        // after it has changed the cards.
        Screens().CloseAllPopups();
        const auto screen = Screens().ShowScreen<CardManagmentScreen>();
        RunSeconds(1);
        return *screen->ArmyPanel();
    }

    /// As a tap on its card, and then on the shelf, does.
    CardInfoPopup& OpenDetail(std::string_view unit) {
        CardArmyPanel& army = OpenArmy();
        army.UnitCards()->GetUnselectedCard(IdOf(unit))->Click();
        army.SelectDetailObject()->InfoClick();
        RunSeconds(1);
        // The cast is used at once, so the popup must have become the current screen within the
        // second above.
        return *Screens().CurrentScreen().As<CardInfoPopup>();
    }

    static IScreenManager& Screens() { return Service<IScreenManager>(); }
    static GameCurrency& Gold() { return *Content::Get<GameCurrency>("Gold"); }
    static std::string TextAt(const Component& root, std::string_view path) {
        return root.GetTransform()->Find(path)->GetComponent<Text>()->PlainText();
    }
};

TEST_F(Cards, TheCollectionStandsByFactionAndRarityAsCardsArrive) {
    Units().AddDoreviCard(IdOf("Centaur"), 1);
    Units().AddDoreviCard(IdOf("Griffin"), 1);
    OpenArmy();
    // Lancer arrives while the screen is already open, and must still take its sorted place,
    // third, and not the last.
    Units().AddDoreviCard(IdOf("Lancer"), 1);

    std::vector<int> shown;
    // Cards may be present but hidden, so inactive ones are searched too; otherwise the list would
    // not show the whole order.
    for (const auto& card :
         OpenArmy().UnitCards()->GetComponentsInChildren<UnitStackCardPrefab>(Search::IncludeInactive)) {
        shown.push_back(card->Id());
    }
    EXPECT_EQ(shown, (std::vector{IdOf("Footman"), IdOf("Ranger"), IdOf("Lancer"), IdOf("Griffin"), IdOf("Centaur")}));
}

TEST_F(Cards, TheCollectionHidesWhileEveryCardIsInTheArmy) {
    // The object's own flag is read, which does not depend on whether its parents are active.
    EXPECT_FALSE(OpenArmy().UnitCards()->GetSceneObject()->IsActiveSelf());
    Units().AddDoreviCard(IdOf("Centaur"), 1);
    EXPECT_TRUE(OpenArmy().UnitCards()->GetSceneObject()->IsActiveSelf());
}

TEST_F(Cards, TheLargeCardBearsItsNameAndEachCountSaysWhatItCounts) {
    const CardInfoPopup& unit = OpenDetail("Footman");
    EXPECT_EQ(TextAt(unit, "Panel/Title/Label"), "Footman");
    EXPECT_EQ(TextAt(unit, "Panel/Content/Card/Face/Name"), "Footman");
    EXPECT_EQ(TextAt(unit, "Panel/Content/Card/Kind/Type"), "Melee");
    // A missing or inactive icon gives null, so the checks for the bar and the troops fail unless
    // their icons are really shown.
    const auto sprite = [&](std::string_view path) {
        const Ref<Transform> icon = unit.GetTransform()->Find(path);
        return icon && icon->GetSceneObject()->IsActive() ? icon->GetComponent<Image>()->GetSprite() : nullptr;
    };
    // A reach that a sword has too, and the cards that the next level takes beside the troops that the stack holds.
    EXPECT_NE(sprite("Panel/Content/Unit/Stats/Range/Icon"), Content::Get<UnitType>("TypeRanged")->Icon);
    EXPECT_EQ(sprite("Panel/Content/Unit/Upgrade/Bar/Icon"), Content::Get<Sprite>("icons/cards"));
    EXPECT_TRUE(sprite("Panel/Content/Unit/Troops/Icon"));

    const auto hero = Screens().ShowScreen<CardInfoPopup>();
    hero->WithParams(Roster().PlayerHero());
    RunSeconds(1);
    const std::string name = Roster().PlayerHero()->Hero()->Name();
    EXPECT_EQ(TextAt(*hero, "Panel/Title/Label"), name);
    EXPECT_EQ(TextAt(*hero, "Panel/Content/Card/Face/Name"), name);
    // For a hero this line names the hero's type, where the unit's card says Melee.
    EXPECT_EQ(TextAt(*hero, "Panel/Content/Card/Kind/Type"), Roster().PlayerHero()->Hero()->Type()->Name());
}

TEST_F(Cards, AnUpgradeThatCannotBePaidChangesNothingAndLeavesNoListener) {
    // Three more copies are enough for this upgrade, as the paging test shows, so gold is the only
    // thing that is short.
    Units().AddDoreviCard(IdOf("Footman"), 3);
    Gold().SetValue(19);
    std::string reason;
    Gold().OnInsuficientCurency.Subscribe(&m_Listener, [&](InsuficcientCurencyArgs args) { reason = args.Source; });

    CardInfoPopup& popup = OpenDetail("Footman");
    // Without a handler here, the check for none after closing would prove nothing.
    ASSERT_TRUE(CardInfoPopup::OnNavigation.HasHandlers());
    popup.CardDetailPanel()->UnitDetails()->UpgradeClick();
    RunSeconds(1);

    EXPECT_EQ(reason, "Unit_Card_upgrade");
    EXPECT_EQ(Gold().Value(), 19);
    // A refusal leaves both sides untouched: the gold stays at 19 and the card at level 1.
    EXPECT_EQ(Units().GetCardCurrentState(IdOf("Footman"))->Level, 1);
    EXPECT_FALSE(popup.GetSceneObject()->IsActive());
    EXPECT_FALSE(CardInfoPopup::OnNavigation.HasHandlers());
    Gold().OnInsuficientCurency.UnsubscribeAll(&m_Listener);
}

TEST_F(Cards, PagingDuringAnUpgradeKeepsTheNextCardsFiguresAndStaysInTheList) {
    Units().AddDoreviCard(IdOf("Footman"), 3);
    Stack("Footman").SetCount(4);
    CardDetailPanel& detail = *OpenDetail("Footman").CardDetailPanel();
    detail.UnitDetails()->UpgradeClick();
    // The upgrade brings the stack from 4 to 15 with the click itself; no time has to pass.
    EXPECT_EQ(Stack("Footman").Count(), 15);

    // The page turns while the upgrade may still be animating. Three seconds later the figures
    // must be Ranger's, with nothing written over them by the card before.
    detail.ForwardClick();
    const std::string rangersHealth = ToText(Stack("Ranger").UnitTemplate()->CurrentStats().Health);
    RunSeconds(3);
    EXPECT_EQ(TextAt(detail, "Unit/Stats/Health/Value"), rangersHealth);

    // Ranger is the last unit, so another step forward stays on it. An event for a spell must not
    // move the units' panel either.
    detail.ForwardClick();
    CardInfoPopup::OnNavigation.Raise({.Type = CardDetailType::Spell, .DetailIndex = 1});
    EXPECT_EQ(TextAt(detail, "Unit/Stats/Health/Value"), rangersHealth);
}

TEST_F(Cards, ACardAtItsHighestLevelPromisesNothing) {
    Units().AddDoreviCard(IdOf("Footman"), 9000);
    // The card is asked again after each upgrade, so the loop ends at the highest level without
    // the test knowing its number.
    for (const auto card = Units().GetDoreviCard(IdOf("Footman")); card->IsUpgradable();) {
        Units().UpgradeDoreviCard(*card);
    }
    const CardDetailPanel& detail = *OpenDetail("Footman").CardDetailPanel();

    EXPECT_EQ(TextAt(detail, "Card/Face/Level/Label"), "MAX");
    // The 9,000 copies added here and 12 more are shown as a plain total, with no goal after a
    // slash. For the same reason the attack bears no plus sign.
    EXPECT_EQ(TextAt(detail, "Unit/Upgrade/Bar/Label"), "9,012");
    EXPECT_EQ(TextAt(detail, "Unit/Stats/Attack/Value").find('+'), std::string::npos);
    EXPECT_FALSE(detail.UnitDetails()->UpgradeDetails()->UpgradeButton()->GetSceneObject()->IsActive());
}

TEST_F(Cards, ASlotFollowsItsStackAsItHeals) {
    Stack("Footman").SetCount(10);
    // The count was set directly on the stack, so the change is announced by hand before the
    // restart.
    Trigger(UnitCardChangedEvent{.CardId = IdOf("Footman")});
    Restart();
    const auto card = OpenArmy().HeroArmy()->GetSlot(ArmyStackCard{.Id = IdOf("Footman")})->CardFill();

    // Each pass reads the label first and then lets 15 seconds go by, enough for one troop. The
    // full stack shows 12 alone, without its maximum.
    for (const char* expected : {"10/12", "11/12", "12"}) {
        EXPECT_EQ(TextAt(*card, "Face/Bar/Label"), expected);
        Skip(TimeSpan::FromSeconds(15));
        RunSeconds(0.5f);
    }
}

TEST_F(Cards, ExperienceThatWasGainedIsCountedOnce) {
    const auto bar = Spawn<HeroLevelDetails>("prefab: cards/HeroExperience");
    const auto fill = bar->GetTransform()->Find("Fill")->GetComponent<Image>();
    const int needed = RoundToInt(Content::Get<LevelConfiguartion>("HeroLevels")->GetNextLevelExperience(1));
    // The hero's experience already includes the gain. With half the need reached and a quarter
    // gained, the bar runs from 0.25 to 0.5; adding the gain again would end at 0.75.
    Roster().PlayerHero()->SetExperience(needed / 2);

    bar->AnimateExperianceGain(*Roster().PlayerHero(), needed / 4, 0.6f);
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 0.02f);
    RunSeconds(1);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(TextAt(*bar, "Label"), Format("{0:N0}/{1:N0}", needed / 2, needed));

    bar->SetHero(*Roster().PlayerHero());
    EXPECT_EQ(TextAt(*bar, "Gain"), "") << "a battle without experience shows the gain of the last";
}

TEST_F(Cards, ACurrencyDisplayFollowsOnlyItsOwnCurrency) {
    Gold().SetValue(400);
    const auto display = Spawn("prefab: cards/rosters/Currency")->GetTransform();
    Gain("Gems", 7);
    Gain("Gold", 100);
    // The label still shows the old 400 because it counts up over time. It ends at 500, so the 7
    // gems were left out.
    EXPECT_EQ(TextAt(*display, "Label"), "400");
    RunSeconds(2);
    EXPECT_EQ(TextAt(*display, "Label"), "500");
}

} // namespace
