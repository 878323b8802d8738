/*
 * Runs the unit and spell card stores, card unlocking and battle progress as services in a test
 * context over storage in memory. Start brings them up from the assets below. A change made
 * through the unit store goes first to storage and then to the subscribed handler, which records
 * the change and the text stored at that moment. Restart replaces context and engine but keeps
 * m_Storage, so later reads show what was saved.
 */
#include "profile/ProfileEvents.h"
#include "profile/cards/services/CardStores.h"
#include "profile/cards/services/CardUnlocking.h"
#include "profile/progress/BattleProgress.h"
#include "roster/heroes/Hero.h"
#include "support/EngineTest.h"
#include "support/MemoryPersistence.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

// Plain cards reach level 3: level 2 takes 2 cards and level 3 takes 6. Growth goes to level 4,
// one beyond that limit. Bat and Cat copy Rat in all but Id.
constexpr const char* Assets = R"(
Plain: {class: GameCardRarity}
Upgrades:
  class: CardsUgradeDetails
  RarityUpgrades: [{Rarity: Plain, MaxLevel: 3, LevelDetails: [{Count: 2, Cost: 10}, {Count: 6, Cost: 40}]}]
Bite: {class: UnitCardAbility, Id: 1}
Hide: {class: UnitCardAbility, Id: 2}
Rat:
  class: UnitCard
  Id: 3
  Rarity: Plain
  Stats: {Health: 20, Damage: [4, 10], Attack: 5}
  Growth: {Levels: 4, Health: 0.25, Damage: 0.5, Attack: 2}
  Abilities: [{Ability: Bite, Chance: 10}, {Ability: Bite, From: 3, Chance: 30}, {Ability: Hide, From: 2}, {Ability: Hide, From: 4, Value: 9}]
Bat: {like: Rat, Id: 5}
Cat: {like: Rat, Id: 7}
Spark: {class: SpellCard, Id: 1, Rarity: Plain, Levels: {Value: [1, 2, 3, 4, 5], ManaCost: [7, 6]}}
Units: {class: UnitCardsRepositoryService, CardRepository: UnitCard}
Spells: {class: SpellCardsRepositoryScriptableService, CardRepository: SpellCard}
UnitStore: {class: UnitCardsPlayerDatabaseService, UnitsRepository: Units, UpgradeCalculations: Upgrades}
SpellStore: {class: SpellCardsPlayerDatabaseService, SpellRepository: Spells, UpgradeCalculations: Upgrades}
Ada: {class: Hero}
Bo: {class: Hero}
Cy: {class: Hero}
Unlocks:
  class: CardUnlocking
  RankUnlockCards: [{Rank: 2, UnitCards: [Bat], HeroCards: [Ada]}, {Rank: 4, UnitCards: [Bat, Cat], HeroCards: [Bo, Ada]}]
)";

class CardStoreTest : public Testing::EngineTest {
protected:
    CardStoreTest() { AddAssets(Assets); }

    void Start() {
        m_Context = std::make_shared<Testing::TestContext>();
        Testing::AddPersistence(*m_Context, m_Storage);
        m_Progress = Spawn<BattleProgress>("BattleProgress: {PersistentDataKey: Progress}");
        m_Context->Manager.Register(m_Progress.Share());
        for (const char* name : {"Units", "Spells", "UnitStore", "SpellStore", "Unlocks"}) {
            m_Context->Manager.Register(Content::Get<IService>(name).Share());
        }
        m_Context->BringUp();
        m_Units = Content::Get<IUnitCardsPlayerDatabase>("UnitStore");
        // Subscribed after BringUp, so changes made while saves are being loaded are not recorded.
        // Each Start makes a new context and has to subscribe anew.
        m_Context->Events->Register<UnitCardChangedEvent>(m_Context.get(), [this](const UnitCardChangedEvent& change) {
            m_Changes.push_back(Format("{0}: {1} cards, {2} levels{3}", change.CardId, change.CountChange,
                                       change.LevelChange, change.IsNew ? ", new" : ""));
            m_StoredAtChange = Stored();
        });
    }
    void Restart() {
        // Drops the context while the engine that its services were made in still runs.
        m_Context.reset();
        Relaunch();
        Start();
    }
    std::string Stored() const { return m_Storage->GetData("Player_Unit_Cards"); }

    std::shared_ptr<Testing::MemoryStorage> m_Storage = std::make_shared<Testing::MemoryStorage>();
    std::shared_ptr<Testing::TestContext> m_Context;
    Ref<BattleProgress> m_Progress;
    Ref<IUnitCardsPlayerDatabase> m_Units;
    std::vector<std::string> m_Changes;
    std::string m_StoredAtChange;
};

TEST_F(CardStoreTest, SavesBeforeItAnnouncesAndKeepsTheOrderOfFinding) {
    Start();
    m_Units->AddCard(7, 3);
    m_Units->AddCard(3, 0);
    m_Units->AddCard(7, 2);
    // Card 5 is not owned: the call adds one card of it, announces it as new and returns false
    // without raising a level.
    EXPECT_FALSE(m_Units->UpgradeCard(5, {.MaxLevel = 3}));
    EXPECT_TRUE(m_Units->UpgradeCard(7, {.MaxLevel = 2}));
    EXPECT_FALSE(m_Units->UpgradeCard(7, {.MaxLevel = 2}));
    // Card 7 has 3 + 2 = 5, so taking 6 throws. Like the refused upgrade above, it announces
    // nothing.
    EXPECT_THROW(m_Units->RemoveCard(7, 6), ArgumentError);

    const std::vector<std::string> expected{"7: 3 cards, 0 levels, new", "3: 0 cards, 0 levels, new",
                                            "7: 2 cards, 0 levels", "5: 1 cards, 0 levels, new",
                                            "7: 0 cards, 1 levels"};
    EXPECT_EQ(m_Changes, expected);
    // The text seen by the handler at the last change already has level 2, so the save came before
    // the event. Ids stand in the order of their first arrival: 7, 3, 5.
    EXPECT_EQ(m_StoredAtChange, R"({"CardStats":[{"id":7,"count":5,"level":2},{"id":3,"count":0,"level":1},)"
                                R"({"id":5,"count":1,"level":1}]})");
    Restart();
    EXPECT_EQ(*m_Units->GetCardCurrentStats(7), (GameCardDynamicStats{7, 5, 2}));
    EXPECT_TRUE(m_Units->IsOwned(3));
}

TEST_F(CardStoreTest, UpgradesNeedTheTotalAndSpendNothing) {
    Start();
    const auto rat = m_Units->GetConcreteCard(Content::Get<UnitCard>("Rat"));
    EXPECT_THROW(m_Units->UpgradeCard(*rat), ArgumentError);
    EXPECT_FALSE(m_Units->IsOwned(3));

    m_Units->AddCard(*rat, 1);
    EXPECT_FALSE(rat->IsUpgradable());
    // A second object for the same card. It shares count and level with rat, but its upgrade
    // details stay as they were when it was made: after the upgrade it still says 10, while rat,
    // which was passed to UpgradeCard, says 40.
    const auto earlier = m_Units->GetConcreteCard(rat->Card());
    m_Units->AddCard(5, 1); // Another card's arrival must not move the first one's state.
    m_Units->AddCard(3, 1);
    EXPECT_TRUE(rat->IsUpgradable());

    m_Units->UpgradeCard(*rat);
    EXPECT_EQ(earlier->CurrentState(), (GameCardDynamicStats{3, 2, 2}));
    EXPECT_EQ(earlier->UpgradeDetails().UpgradeCost, 10);
    EXPECT_EQ(rat->UpgradeDetails().UpgradeCost, 40);
    EXPECT_FALSE(rat->IsUpgradable());

    m_Units->AddCard(3, 99);
    m_Units->UpgradeCard(*rat);
    // Level 3 is the rarity's last, so this changes nothing, although 2 + 99 = 101 cards are held.
    m_Units->UpgradeCard(*rat);
    EXPECT_EQ(rat->CurrentState().Level, 3);
    EXPECT_TRUE(rat->IsFullyUpgraded());
    EXPECT_FALSE(rat->IsUpgradable());
}

TEST_F(CardStoreTest, ASpellRisesAsFarAsItHasRows) {
    Start();
    const auto spells = Content::Get<ISpellCardsPlayerDatabase>("SpellStore");
    const auto spark = spells->AddCard(Content::Get<SpellCard>("Spark"), 1);
    // This call asks neither for the 2 cards of the table nor for its MaxLevel of 3: one card
    // climbs to the fifth row and stays there. ManaCost has two values, and the last still holds
    // at level 5.
    for (int attempt = 0; attempt < 9; ++attempt) {
        spells->UpgradeCard(*spark);
    }
    EXPECT_EQ(m_Storage->GetData("Player_Spell_Cards"), R"({"CardStats":[{"id":1,"count":1,"level":5}]})");
    EXPECT_EQ(spark->CurrentAtributes().Value, 5);
    EXPECT_EQ(spark->CurrentAtributes().ManaCost, 6);
}

TEST_F(CardStoreTest, OlderSavesGetTheLevelsThatTheirCountsCover) {
    // Has to be stored before Start, which converts it. The level follows from the count, not from
    // the saved level: 1 card gives level 1 despite the 9, 2 give level 2 and 6 give level 3. Id
    // 99 belongs to no card, so its row is kept at level 1.
    m_Storage->Texts["Cards"] = R"({"CardStats":[{"Id":3,"Count":1,"Level":9},{"Id":5,"Count":2},)"
                                R"({"Id":99,"Count":50},{"Id":7,"Count":6}]})";
    m_Storage->Texts["Spell_Cards"] = R"({"CardStats":[{"Id":1,"Count":500}]})";
    Start();
    EXPECT_EQ(Stored(), R"({"CardStats":[{"id":3,"count":1,"level":1},{"id":5,"count":2,"level":2},)"
                        R"({"id":99,"count":50,"level":1},{"id":7,"count":6,"level":3}]})");
    EXPECT_EQ(m_Storage->GetData("Player_Spell_Cards"), R"({"CardStats":[{"id":1,"count":500,"level":3}]})");
    EXPECT_FALSE(m_Storage->HasKey("Cards"));
}

TEST_F(CardStoreTest, ReadsFormerKeyNamesAndMendsDamagedRows) {
    // The two rows for id 3 become one with the higher count, 9, and the higher level, 2. A row
    // without a level gets level 1.
    m_Storage->Texts["Player_Unit_Cards"] =
        R"({"CardStats":[{"Id":3,"Count":5,"Level":2},{"id":3,"count":9,"level":1},{"id":5,"count":4}]})";
    Start();
    EXPECT_EQ(*m_Units->GetCardCurrentStats(3), (GameCardDynamicStats{3, 9, 2}));
    EXPECT_EQ(*m_Units->GetCardCurrentStats(5), (GameCardDynamicStats{5, 4, 1}));
}

TEST_F(CardStoreTest, TheHighestRankReachedUnlocks) {
    Start();
    m_Progress->SetMigratedRank(2);
    m_Progress->SetMigratedRank(1);

    std::vector<std::tuple<int, int, bool>> missing;
    for (const UnOwnedDoreviCard& card : m_Units->GetUnOwnedCards(Content::All<UnitCard>())) {
        missing.emplace_back(card.Id(), card.UnlockRank, card.Unlocked);
    }
    // Rank 2 stays reached after the lower rank was set. Bat is listed at ranks 2 and 4, and the
    // lower one counts.
    EXPECT_EQ(missing, (decltype(missing){{3, 0, true}, {5, 2, true}, {7, 4, false}}));
    // The stores take a card that no rank lists as unlocked; the table itself does not.
    const auto unlocks = Content::Get<CardUnlocking>("Unlocks");
    EXPECT_FALSE(unlocks->ConstructUnOwned(Content::Get<UnitCard>("Rat")).Unlocked);
    for (const auto& card : Content::All<UnitCard>()) {
        EXPECT_EQ(unlocks->IsUnitUnlocked(*card), card->Id() == 5) << card->AssetName();
    }
    // Cy is in no list: its rank 0 means unlisted and does not make it unlocked.
    const std::tuple<const char*, int, bool> heroes[] = {{"Ada", 2, true}, {"Bo", 4, false}, {"Cy", 0, false}};
    for (const auto& [name, rank, unlocked] : heroes) {
        EXPECT_EQ(unlocks->GetUnlockHerolRank(name), rank) << name;
        EXPECT_EQ(unlocks->IsHeroUnlocked(*Content::Get<Hero>(name)), unlocked) << name;
    }
    EXPECT_EQ(unlocks->GetUnlockedHeroCards().size(), 1u);
}

TEST_F(CardStoreTest, RowsGrowAndAbilitiesArriveByLevel) {
    Start();
    const auto rat = m_Units->AddCard(Content::Get<UnitCard>("Rat"), 1);
    // Two steps above level 1: health 20 * (1 + 2 * 0.25) = 30, damage 4 and 10 times 1 + 2 * 0.5
    // = 2, attack 5 + 2 * 2 = 9. Health and damage grow by a share of the first level's value,
    // attack by a fixed amount.
    const UnitStats& third = rat->Card()->GetCardAttributes(3);
    EXPECT_EQ(third.Health, 30);
    EXPECT_EQ(third.Damage, Vector2(8, 20));
    EXPECT_EQ(third.Attack, 9);
    // The Bite row from level 3 replaces the earlier Bite instead of joining it; Hide came at
    // level 2.
    ASSERT_EQ(third.Abilities.size(), 2u);
    EXPECT_EQ(third.Abilities[0].Chance, 30);
    EXPECT_EQ(rat->Card()->GetCardAttributes(77).Level, 4);
    EXPECT_THROW(rat->Card()->GetCardAttributes(0), ArgumentError);

    std::vector<std::pair<std::string, int>> future; // Level 4 is beyond its rarity.
    for (const LockedAbility& locked : rat->GetFutureAbilities()) {
        future.emplace_back(locked.AbilityStats.Ability->AssetName(), locked.UnlockLevel);
    }
    EXPECT_EQ(future, (decltype(future){{"Hide", 2}, {"Bite", 3}}));
}

TEST_F(CardStoreTest, TwoCardsMayNotShareAnId) {
    // Twin takes Id 3 over from Rat. Init is called directly, without Start, so the error comes
    // straight from the repository.
    AddAssets("Twin: {like: Rat, CardName: {Value: Twin}, Description: {Value: Again}}");
    try {
        Content::Get<UnitCardsRepositoryService>("Units")->Init();
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Id duplicate 3 card Twin Again");
    }
}

TEST_F(CardStoreTest, BattleProgressKeepsStreaksAcrossARestart) {
    Start();
    for (const bool win : {true, true, false, true}) {
        m_Progress->LogResult(win);
    }
    Restart();
    // LogChest writes the record again, so the text shows counters loaded after the restart. Two
    // wins, a loss and a win give a best streak of 2 and a current one of 1.
    m_Progress->LogChest();
    EXPECT_EQ(m_Storage->GetData("Progress"),
              R"({"BattlesFought":4,"BattlesWon":3,"BattlesLose":1,"WinnStreak":1,"LoseStreak":0,"WinnStreakMax":2,)"
              R"("LoseStreakMax":1,"UnitsKilled":0,)"
              R"("ChestProgress":{"ChestProgress":1,"KillerChestProgress":0,"SlayerChestProgress":0},)"
              R"("ArenaProgres":{"ArenaRank":0,"MaxArenaReached":0}})");
}

} // namespace
