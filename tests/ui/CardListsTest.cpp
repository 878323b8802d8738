// The lists and bars of cards that no shipped screen holds.

#include "battle/spells/HeroSpell.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "profile/healing/HeroManaTimersSystem.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/player/ProfileFixture.h"
#include "ui/cards/details/HeroMana.h"
#include "ui/cards/details/RecruitmentPanel.h"
#include "ui/cards/details/SpellLibrary.h"
#include "ui/cards/views/CardPrefabs.h"
#include "ui/cards/views/UnitCardsPanel.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

class CardLists : public Testing::ProfileFixture {
protected:
    // The result of Find is used at once, so the path must exist below the root; only its active
    // state is in question.
    static bool Shows(const Component& root, std::string_view path) {
        return root.GetTransform()->Find(path)->GetSceneObject()->IsActive();
    }
    static std::string TextAt(const Component& root, std::string_view path) {
        return root.GetTransform()->Find(path)->GetComponent<Text>()->PlainText();
    }
};

TEST_F(CardLists, ATierStandsByCountAndThenRarityAndLocksACardWithoutCopies) {
    // The child Tier serves as the pattern for each tier, and Tiers receives the copies. Tiers
    // starts at size 10 so that its growth can be seen.
    const auto panel = Spawn<UnitCardsPanel>(R"(
rect: {size: 900}
UnitCardsPanel: {CardsPrefab: Tier, Parent: Tiers}
children:
  Tier: {rect: {size: 300}, UnitTierCardsPanel: {CardPrefab: cards/OwnedCard, Background: Back, Parent: .},
         children: {Back: {rect: {size: 300}, Image: {}}}}
  Tiers: {rect: {size: 10}}
)");
    // The list is built afresh for each call and in an order that no check expects, so the order
    // that is read back must come from the panel's own sorting.
    const auto cards = [] {
        ConcreteCards list;
        for (const char* unit : {"Griffin", "Ranger", "Footman"}) {
            list.push_back(Units().GetDoreviCard(IdOf(unit)));
        }
        return list;
    };
    // Names are read in the order of the hierarchy, and a visible shade marks the card as locked.
    const auto order = [&] {
        std::string names;
        for (const auto& view : panel->GetComponentsInChildren<ConcreteCardPrefab>()) {
            names += view->Card()->Name() + (Shows(*view, "Face/Shade") ? "(locked) " : " ");
        }
        return names;
    };

    // Adding 0 copies makes the card known without owning one, which is the locked case.
    Units().AddDoreviCard(IdOf("Griffin"), 0);
    panel->Initialise(cards());
    RunSeconds(0.2f);
    EXPECT_EQ(order(), "Footman Ranger Griffin(locked) ");
    // Tiers has grown from 10 to 300, the size of the one tier that holds all three cards.
    EXPECT_EQ(panel->GetTransform()->Find("Tiers")->GetRect()->Size().y, 300);

    // Griffin now gets as many copies as a Footman stack can hold. That unlocks it and lifts it
    // above Ranger, but not above Footman.
    Units().AddDoreviCard(IdOf("Griffin"), Stack("Footman").MaxCount());
    panel->Refresh(cards());
    EXPECT_EQ(order(), "Footman Griffin Ranger ");
}

TEST_F(CardLists, AnArmyIsFollowedByOpenAndThenLockedSlots) {
    const auto panel = Spawn<HeroArmyPanel>(R"(
HeroArmyPanel: {Prefab: Stack, PanelContent: Row, EmptySlotPrefab: Empty}
children:
  Stack: {prefab: cards/Stack, UnitTemplateStackDisplay: remove, HeroArmyUnitSlot: {Slot: .}}
  Empty: {EmptyArmySlot: {LockedImage: Lock}, children: {Lock: {Image: {}}}}
  Row: {}
)");
    const StackList army = Roster().PlayerHero()->GetArmy();
    std::shared_ptr<IUnitStack> removed;
    panel->OnRemoveClick.Subscribe(panel.Get(), [&](std::shared_ptr<IUnitStack> stack) { removed = stack; });
    // The second Init has to replace what the first one built. Were the slots added up, the row
    // would hold more than five children.
    panel->Init(army, 7, 7);
    panel->Init(army, 3, 5);
    Step();

    std::string slots;
    for (const Ref<EmptyArmySlot>& slot : panel->EmptySlots()) {
        slots += ToText(slot->Index()) + (Shows(*slot, "Lock") ? "x" : "o");
    }
    // Slot numbers start at 1. The army's two stacks take 1 and 2, slot 3 is open because three
    // are allowed, and 4 and 5 are locked up to the total of five.
    EXPECT_EQ(slots, "3o4x5x");
    EXPECT_EQ(panel->GetTransform()->Find("Row")->ChildCount(), 5);
    // Index 1 is the second stack, so a panel that passed on the wrong stack, or just the first,
    // would be caught.
    panel->Instances().at(1)->RemoveClick();
    EXPECT_EQ(removed, army.at(1));
}

TEST_F(CardLists, TheLibraryCoversGroupsAboveTheHerosMagicAndPassesOnATap) {
    const auto library = Spawn<SpellLibraryPanel>(R"(
SpellLibraryPanel: {Prefab: Group, PanelContent: Groups}
children:
  Group:
    SpellChosePanel: {SpellLevel: Level, SpellBookPanel: ., UnavailablePanel: Cover}
    HeroSpellBookPanel: {Prefab: battle/hud/Spell, PanelContent: Pages}
    children: {Level: {Text: {}}, Cover: {}, Pages: {}}
  Groups: {}
)");
    const auto spells = Service<IPlayerSpellBook>().PlayerSpells().Spells();
    std::vector<Ref<DynamicHeroSpell>> tapped;
    library->OnSpellClick.Subscribe(
        library.Get(), [&](Ref<HeroSpellPrefab>, Ref<DynamicHeroSpell> spell) { tapped.push_back(spell); });
    // Each entry pairs a spell level with its spells. Level 3 is left empty, and still gets a
    // group of its own.
    library->Create({{2, spells}, {3, {}}});
    // With a magic stat of 2 the group of level 2 is open, as an equal level is enough, and level
    // 3 stays covered.
    library->SetMagicStat(2);

    const auto& groups = library->Instances();
    EXPECT_FALSE(Shows(*groups.at(0), "Cover"));
    EXPECT_TRUE(Shows(*groups.at(1), "Cover"));
    // The click is made on the innermost spell view and must travel through its group to the
    // library's event.
    groups.at(0)->GetComponentInChildren<HeroSpellPrefab>()->OnClick();
    EXPECT_EQ(tapped, std::vector{Ref(spells.at(0))});
}

TEST_F(CardLists, ARecruitsCountFollowsTheButtonsAndWholeNumbersOnly) {
    const auto panel = Spawn<RecruitmentPanel>("prefab: cards/rosters/Recruitment");
    std::vector<int> counts;
    panel->OnPlusMinusClick.Subscribe(panel.Get(),
                                      [&](UnitPurchase& purchase) { counts.push_back(purchase.PurchaseCount); });
    panel->Create({std::make_shared<UnitPurchase>(Stack("Footman").UnitTemplate(), 50.0f)});
    UnitPurchaseDetail& detail = *panel->Instances().at(0);

    // At a count of zero the minus button changes nothing and raises no event, so the first count
    // heard is the 1 of the plus.
    detail.MinusClick();
    detail.PlusClick();
    // Text that is no number is ignored without an event, and the count stays at 1 until 12 is
    // entered.
    detail.OnNumberFill("many");
    detail.OnNumberFill("12");
    detail.MinusClick();
    EXPECT_EQ(counts, (std::vector{1, 12, 11}));

    // The cover compares the gold with the price of one unit: 49.5 is too little and exactly 50 is
    // enough, though 11 are chosen.
    for (const float gold : {49.5f, 50.0f}) {
        panel->Refresh(gold);
        EXPECT_EQ(Shows(detail, "Unavailable"), gold < 50);
    }
    EXPECT_EQ(detail.GetComponentInChildren<InputField>()->GetText(), "11");
}

TEST_F(CardLists, AManaBarFollowsItsRefillToTheEnd) {
    const auto bar = Spawn<HeroManaDetail>(R"(
prefab: components/FillBar
FillBar: remove
HeroManaDetail: {BarLabel: Label, FillerImage: Fill, RefilTimer: Timer, RefillCostText: Cost, FillManaButton: Buy, AutoShowButton: true}
children: {Timer: {Text: {}}, Cost: {Text: {}}, Buy: {Button: {}}}
)");
    const auto timers = std::make_shared<HeroManaTimersSystem>();
    timers->Initialize(*IDoreviGameContext::Instance());
    const auto rates = Content::Get<HeroConfigurations>("HeroSlots");
    const auto mana = std::make_shared<PlayerHeroManaDetails>(timers, rates);
    const auto hero = Roster().PlayerHero();
    const TimeSpan onePoint = TimeSpan::FromSeconds(rates->GetManaFillTime(*hero));
    // Two points are missing, so the first skip shows a refill under way and the second shows its
    // end. The mana is lowered before RefreshManaFill, which has to find something to refill.
    hero->SetCurrentMana(hero->MaxMana() - 2);
    mana->RefreshManaFill({hero});
    const Ref<HeroManaTimer> timer = mana->GetHeroManaFilling(*hero);
    bar->SetHero(hero, timer);

    Skip(onePoint);
    EXPECT_EQ(bar->Value(), hero->MaxMana() - 1);
    EXPECT_EQ(TextAt(*bar, "Cost"), ToText(timer->FillCost()));
    EXPECT_TRUE(Shows(*bar, "Timer") && Shows(*bar, "Buy"));

    // With the last point the timer and the buy button hide themselves; until then both are shown.
    Skip(onePoint);
    EXPECT_EQ(bar->Value(), hero->MaxMana());
    EXPECT_FALSE(Shows(*bar, "Timer") || Shows(*bar, "Buy"));
}

} // namespace
