/*
 * Checks a hero's own stats and abilities, the tables behind levels, slots and ranks, and how
 * armies merge stacks and drop empty ones. The tables come from assets written in the test, and
 * their lookups differ in what they do with a key that has no row. The armies need no assets, as
 * they are built from bare templates.
 */
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/heroes/PlayerHero.h"
#include "profile/progress/ArenaRanks.h"
#include "support/EngineTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

using HeroTest = Testing::EngineTest;

TEST_F(HeroTest, PointsGoToItsOwnCopyOfTheCard) {
    AddAssets(R"(
Early: {class: BuffHeroUnitAbility}
Late: {class: BuffHeroUnitAbility}
Ada:
  class: Hero
  Stats: {Attack: 2, Luck: -3, Magic: 1}
  MaxsStats: {Magic: 9}
  LevelBasedAbilities: [{Level: 4, Ability: Late}, {Level: 3, Ability: Early}]
)");
    const auto card = Content::Get<Hero>("Ada");
    const auto hero = CardsPlayerHero::Create(*card, 3);
    std::vector<int> changed;
    hero->OnHeroStatsChange.Subscribe([&](const PlayerHeroChange& change) { changed.push_back(change.StatChanged); });
    hero->SetStatsToDistribute(5);
    hero->AddStat(HeroStat::Magic);
    // No stat has index 6, so the call is ignored: it raises no event, and 5 - 1 = 4 points
    // remain.
    hero->AddStat(6);

    EXPECT_EQ(changed, std::vector{5});
    EXPECT_EQ(hero->StatsToDistribute(), 4);
    EXPECT_EQ(hero->GetStat(5), (HeroStatRange{2, 9}));
    EXPECT_EQ(hero->GetStat(0), HeroStatRange{});
    EXPECT_EQ(std::pair(hero->CurrentMana(), hero->MaxMana()), std::pair(12, 14));
    EXPECT_FLOAT_EQ(hero->CriticatlChance(), -0.03f);
    EXPECT_EQ(card->Stats.Magic, 1);
    EXPECT_EQ(hero->Hero()->AssetName(), "Ada");

    ASSERT_EQ(hero->Abilities().size(), 1u);
    // Level 3 has reached Early but not Late. Abilities holds what is unlocked, while
    // GetAbilitiesList keeps the card's order, with Late first and locked.
    EXPECT_EQ(hero->Abilities()[0].Identity(), card->LevelBasedAbilities[1].Ability.Identity());
    EXPECT_TRUE(hero->GetAbilitiesList().at(0).Locked);
    EXPECT_FALSE(hero->GetAbilitiesList().at(1).Locked);
}

TEST_F(HeroTest, TablesRepeatTheirLastRow) {
    AddAssets(R"(
Gold: {class: GameCurrency, DataKey: gold}
Levels:
  class: LevelConfiguartion
  Levels: [999, {LevelCap: 100, Rewards: {Rewards: [{Currency: Gold, Value: 5}]}}, 150, {LevelCap: 200, Rewards: {Rewards: [{Currency: Gold, Value: 9}]}}]
Slots:
  class: HeroConfigurations
  RankSlotConfiguration: [{Rank: 1, UnitSlots: 2}, {Rank: 3, UnitSlots: 3}, {Rank: 5, UnitSlots: 5}]
Ranks:
  class: ArenaRankConfiguration
  RanksDefinition: [{Rank: 4, OponentRange: [10, 20]}, {Rank: 1, OponentRange: [15, 30]}]
Ladder: {like: Ranks, class: ArenaProggresConfiguration}
)");
    const auto levels = Content::Get<LevelConfiguartion>("Levels");
    EXPECT_EQ(levels->GetLevelXPRange(1), Vector2(0, 100));
    // Row 0 does not count and the last cap repeats: levels 1 to 4 take 100 + 150 + 200 + 200 =
    // 650, and level 5 another 200.
    EXPECT_EQ(levels->GetLevelXPRange(5), Vector2(650, 850));
    // Reaching a level pays the reward of the row before it: level 2 that of row 1, level 4 that
    // of row 3. Level 7 falls back to the last row.
    for (const auto [level, gold] : {std::pair{0, 0}, {1, 0}, {2, 5}, {3, 0}, {4, 9}, {7, 9}}) {
        int total = 0;
        for (const auto& reward : levels->GetLevelReward(level).Rewards) {
            total += reward.Value;
        }
        EXPECT_EQ(total, gold) << level;
    }
    // A hundredth of the score, with halves rounded to the even number: 1.5 and 2.5 both give 2.
    for (const auto [score, experience] : {std::pair{49, 0}, {150, 2}, {250, 2}, {351, 4}, {-150, -2}}) {
        EXPECT_EQ(levels->GetScoreExperience(score), experience) << score;
    }

    const auto slots = Content::Get<HeroConfigurations>("Slots");
    // Ranks below 1 take the first row, but rank 2, which has no row, takes the last one with its
    // 5 slots.
    for (const auto [rank, count] : {std::pair{-3, 2}, {0, 2}, {2, 5}, {3, 3}}) {
        EXPECT_EQ(slots->GetUnitSlotCount(rank), count) << rank;
    }
    // Slots count from 0, so slot 2 is the third and opens at rank 3, the first row with 3 slots.
    for (const auto [slot, rank] : {std::pair{1, 1}, {2, 3}, {4, 5}, {9, 5}}) {
        EXPECT_EQ(slots->GetUnitSlotUnlockRank(slot), rank) << slot;
    }

    const auto ranks = Content::Get<ArenaRankConfiguration>("Ranks");
    EXPECT_EQ(ranks->GetRange(99).Rank, 1);
    // Both ranges hold 20, and the row listed first wins.
    EXPECT_EQ(ranks->GetRankFromArmyPower(20)->Rank, 4);
    EXPECT_EQ(ranks->GetRankFromArmyPower(31), nullptr);
    const auto ladder = Content::Get<ArenaProggresConfiguration>("Ladder");
    EXPECT_EQ(ladder->GetRankDefinition(1).OponentRange, Vector2(15, 30));
    EXPECT_THROW(ladder->GetRankDefinition(2), ArgumentError) << "Only the range falls back to the last row.";
}

TEST_F(HeroTest, ArmiesMergeByTemplateAndOnlyPlainOnesBuryTheirDead) {
    const auto makeTemplate = [](const char* name) {
        const auto unit = std::make_shared<UnitTemplate>();
        unit->SetAssetName(name);
        return unit;
    };
    // Two separate templates share the name Rat: stacks merge by object, while Remove goes by
    // name.
    const auto rat = makeTemplate("Rat"), otherRat = makeTemplate("Rat"), bat = makeTemplate("Bat");
    const auto counts = [](const IPlayerHero& hero) {
        std::vector<int> alive;
        for (const auto& stack : hero.GetArmy()) {
            alive.push_back(stack->Count());
        }
        return alive;
    };

    const auto plain = std::make_shared<PlayerHero>();
    const auto carded = std::make_shared<CardsPlayerHero>();
    for (const auto& [unit, count] : {std::pair{rat, 4}, {bat, 0}, {otherRat, 1}, {rat, 3}}) {
        plain->Units()->AddStack(std::make_shared<UnitStack>(unit, count));
        carded->Units()->AddStack(std::make_shared<CardUnitStack>(unit, count, 5));
    }
    plain->ClearDeadUnits();
    carded->ClearDeadUnits();
    // 4 + 3 rats merge to 7 and the empty bats go. In the carded army below, the cap of 5 cuts the
    // 7 down and the empty stack stays.
    EXPECT_EQ(counts(*plain), (std::vector{7, 1}));
    EXPECT_EQ(counts(*carded), (std::vector{5, 0, 1}));
    // The clone's stacks do not carry the cap of 5.
    EXPECT_EQ(carded->Units()->Clone()->Army().at(0)->MaxCount(), 0);

    carded->Units()->Remove(*otherRat); // By id, so the first rats go.
    EXPECT_EQ(counts(*carded), (std::vector{0, 1}));
}

} // namespace
