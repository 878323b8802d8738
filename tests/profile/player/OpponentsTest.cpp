/*
 * Checks who the player fights and how the computer plays. The tests set the player's score,
 * streaks or number of wins, ask the generator for an opponent and examine its hero, army and
 * power. The setup factory then turns such an opponent, or a level of the campaign, into a battle
 * player whose brain depends on the wins so far. Generated armies are random, so most checks
 * repeat many draws.
 */
#include "battle/brains/AiBrains.h"
#include "battle/turns/DoreviPlayer.h"
#include "profile/army/BattleSetup.h"
#include "profile/campaign/LevelDefinitions.h"
#include "profile/cards/services/CardUnlocking.h"
#include "profile/opponents/OponentsChoserFactory.h"
#include "profile/player/ProfileFixture.h"
#include "profile/progress/ArenaRanks.h"

using namespace Dorevi;
using namespace Engine;

namespace {

class OpponentsTest : public Testing::ProfileFixture {
protected:
    static IOpponentGeneratorService& Generator() { return Service<IOpponentGeneratorService>(); }
    static float Power(const GeneratedOponent& opponent) {
        return Service<IPowerCalculatorService>().ComputeHeroArmyScore(*opponent.OponentHero);
    }
    static const auto& Ranks() { return Content::Get<ArenaRankConfiguration>("ArenaRanks")->RanksDefinition; }
    // Adds the difference instead of writing the score, so the arena rank follows as it does in
    // play.
    static void SetScore(int score) { Account().AddScore(score - Account().Score()); }
};

TEST_F(OpponentsTest, EveryRankMeetsFullArmiesOfItsPowerFromTheCardsWithinReach) {
    constexpr int Draws = 100;
    for (const RankProgressDefinition& rank : Ranks()) {
        // The player's hero grows with the rank, from level 1 at rank 0 to level 7 at rank 3, as a
        // player's would on the way up.
        Roster().PlayerHero()->SetLevel(1 + 2 * rank.Rank);
        // Both ends of a rank are tried: its first score must meet the lower power and its last
        // the upper one. TrophiesTo is already the start of the next rank, hence the 1 taken off.
        for (const auto& [score, power] :
             {std::pair(rank.TrophiesFrom, rank.OponentRange.x), {rank.TrophiesTo - 1, rank.OponentRange.y}}) {
            SCOPED_TRACE(score);
            SetScore(score);
            float total = 0;
            for (int draw = 0; draw < Draws; ++draw) {
                const GeneratedOponent opponent = Generator().GetMeOpponent();
                const CardsPlayerHero& hero = *opponent.OponentHero;
                total += Power(opponent);
                ASSERT_EQ(CountOf(*hero.Units()), Roster().HeroUnitSlots());
                for (const auto& stack : *hero.Units()) {
                    ASSERT_GT(stack->Count(), 0);
                    // An opponent may bring cards that unlock one rank above the player's, but
                    // none from further up.
                    ASSERT_LE(Service<ICardUnlockingService>().GetUnlockUnitRank(stack->UnitTemplate()->Id()),
                              rank.Rank + 1);
                }
                for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
                    ASSERT_LE(hero.GetStat(stat).Value, hero.GetStat(stat).Cap);
                }
                // The chance to cast and the spells go together: a hero without spells has a
                // chance of 0, and one with spells a chance above it.
                ASSERT_EQ(hero.Spells().empty(), opponent.CastChance == 0);
            }
            // One army may miss the target, so only the mean of the hundred draws has to lie
            // within 12 percent of it.
            EXPECT_NEAR(total / Draws / power, 1, 0.12);
        }
    }
}

TEST_F(OpponentsTest, NoOpponentLeadsAHeroThatThePlayerCouldOwn) {
    std::set<int> ownable;
    for (const Ref<Hero>& card : Service<ICardUnlockingService>().GetAllDoreviCards()) {
        ownable.insert(card->Id());
    }
    // With an empty set every check below would pass without testing anything.
    ASSERT_FALSE(ownable.empty());
    const auto expectRival = [&](const Hero& hero) { EXPECT_FALSE(ownable.contains(hero.Id())) << hero.Name(); };

    for (const RankProgressDefinition& rank : Ranks()) {
        SetScore(rank.TrophiesFrom);
        for (int draw = 0; draw < 30; ++draw) {
            expectRival(*Generator().GetMeOpponent().OponentHero->Hero());
        }
    }
    // The beasts are given no leader, so the generator has to find a hero itself, and that one
    // must not be ownable either.
    const BattleSetup beasts{.UnitSetup = {{Content::Get<UnitDefinition>("FootmanUnit"), 1, 1}}, .Power = 100};
    expectRival(*Generator().CreateArmyOpponent(beasts, {}).OponentHero->Hero());
    for (const Ref<ScriptableLevelDefinition>& level : Content::Get<LevelDefinitions>("Campaign")->Levels) {
        expectRival(*level->Oponent()->Hero());
    }
}

TEST_F(OpponentsTest, StreaksMoveTheOpponentsLevel) {
    // Two wins or two defeats in a row leave the opponent at level 1. The third win raises it to 2
    // and the third defeat lowers it to 0.
    for (const auto& [wins, defeats, level] : {std::tuple(2, 0, 1), {3, 0, 2}, {0, 2, 1}, {0, 3, 0}}) {
        Progress().WinnStreak = wins;
        Progress().LoseStreak = defeats;
        EXPECT_EQ(Generator().GetMeOpponent().OponentHero->Level(), level);
    }
}

TEST_F(OpponentsTest, PresetArmiesFightAtLevelOneFromTheirOwnSlots) {
    // The copy differs from the regular generator in one setting, so the running game keeps its
    // own. As it comes straight from the content, it has to be initialized by hand.
    AddAssets("PresetOpponents: {like: Opponents, NewSystemGeneration: false}");
    const auto generator = Content::Get<OponentsChoserFactory>("PresetOpponents");
    generator->Initialize(*IDoreviGameContext::Instance());
    for (const RankProgressDefinition& rank : Ranks()) {
        SetScore(rank.TrophiesFrom);
        for (int draw = 0; draw < 20; ++draw) {
            const auto hero = generator->GetMeOpponent().OponentHero;
            const auto& stacks = hero->Units()->Army();
            // The order of the army is not the order of the slots: the second stack stands in the
            // first slot and the first stack in the last one.
            EXPECT_EQ(hero->StackPositions.At(stacks.at(1)->UnitTemplate()->Id()), 0);
            EXPECT_EQ(hero->StackPositions.At(stacks.at(0)->UnitTemplate()->Id()), Roster().HeroUnitSlots() - 1);
            EXPECT_TRUE(std::ranges::all_of(
                stacks, [](const auto& stack) { return stack->Count() > 0 && stack->UnitTemplate()->Level() == 1; }));
        }
    }
}

TEST_F(OpponentsTest, AMapArmySplitsItsPowerEvenlyAndIsNeverEmpty) {
    const auto unit = [](std::string_view name) { return Content::Get<UnitDefinition>(name); };
    // The last number of an entry is how many stacks it makes, so one of lancers and three of
    // footmen give the 4 expected below.
    BattleSetup battle{.UnitSetup = {{unit("LancerUnit"), 5, 1}, {unit("FootmanUnit"), 5, 3}}, .Power = 4000};
    const GeneratedOponent beasts = Generator().CreateArmyOpponent(battle, {});
    EXPECT_FALSE(beasts.ShowHero);
    EXPECT_EQ(beasts.OponentHero->Units()->size(), 4u);
    EXPECT_EQ(beasts.OponentHero->Units()->Find(IdOf("Lancer"))->UnitTemplate()->Level(), 2);
    EXPECT_NEAR(Power(beasts), 4000, 100);

    // A power of 1 is too little to share among four stacks. The army shrinks to a single footman,
    // as a battle needs someone to fight.
    battle.Power = 1;
    // The leader's last number is a percentage: 40 becomes a chance of 0.4. Naming a leader is
    // also what makes the hero visible.
    const GeneratedOponent led = Generator().CreateArmyOpponent(battle, {Content::Get<Hero>("Hagra"), 3, 40});
    EXPECT_TRUE(led.ShowHero);
    EXPECT_FLOAT_EQ(led.CastChance, 0.4f);
    EXPECT_EQ(led.OponentHero->Units()->size(), 1u);
    EXPECT_EQ(led.OponentHero->Units()->Find(IdOf("Footman"))->Count(), 1);
}

TEST_F(OpponentsTest, TheComputerLearnsAsThePlayerWins) {
    auto& setups = Service<IPlayerSetupFactory>();
    // Wins, the brain expected at that number, and whether effects are on. Between 2 and 4 wins
    // the brain stays the same and only the effects are added.
    const std::tuple<int, std::string, bool> stages[] = {{0, "NonAttackingAiBrain", false},
                                                         {2, "DoreviSimpleAiPlayerBrain", false},
                                                         {4, "DoreviSimpleAiPlayerBrain", true},
                                                         {5, "DoreviSimpleCasterAiBrain", true}};
    for (const auto& [wins, brain, hasEffects] : stages) {
        Progress().BattlesWon = wins;
        const auto setup = setups.ConstructDefaultOpponent(1, Generator().GetMeOpponent());
        const auto opponent = std::dynamic_pointer_cast<DoreviPlayer>(setup->Player());
        EXPECT_EQ(ToObject(opponent->Brain().get())->ClassName(), brain);
        EXPECT_EQ(!opponent->TurnOffEffects(), hasEffects);
        // The opponent's losses must not be written back, unlike those of the player's own setup
        // further down.
        EXPECT_FALSE(opponent->PlayerName().empty() || setup->PersistLoses());
    }
    EXPECT_EQ(setups.ConstructDefaultOpponent(1, Generator().GetMeOpponent(), "")->Player()->PlayerName(), "");

    // A level of the campaign holds back only if it is there to teach.
    AddAssets(R"(
        Drill: {class: ScriptableLevelDefinition, LevelId: 90, Teaches: true, LevelOponent: {Hero: Grubb, Level: 1},
                LevelArmy: [{UnitTemplate: Bandit, Count: 3}]}
        Ambush: {like: Drill, LevelId: 91, Teaches: false})");
    // Wins, then the brain for the teaching level and for its copy that does not teach. They
    // differ only before the first win, when the teaching level does not attack.
    const std::tuple<int, std::string, std::string> levelStages[] = {
        {0, "NonAttackingAiBrain", "DoreviSimpleAiPlayerBrain"},
        {1, "DoreviSimpleAiPlayerBrain", "DoreviSimpleAiPlayerBrain"},
        {5, "DoreviSimpleCasterAiBrain", "DoreviSimpleCasterAiBrain"}};
    for (const auto& [wins, taught, ambushed] : levelStages) {
        Progress().BattlesWon = wins;
        const auto brainAt = [&](std::string_view level) {
            const auto setup = setups.ConstructLevelOpponent(1, *Content::Get<ScriptableLevelDefinition>(level));
            return ToObject(std::dynamic_pointer_cast<DoreviPlayer>(setup->Player())->Brain().get())->ClassName();
        };
        EXPECT_EQ(brainAt("Drill"), taught) << wins;
        EXPECT_EQ(brainAt("Ambush"), ambushed) << wins;
    }

    const auto player = setups.ConstructDefaultPlayer(0);
    EXPECT_TRUE(player->PersistLoses());
    // The battle gets the very stack of the profile and not a copy, so losses in a fight reach the
    // player's army directly.
    EXPECT_EQ(player->GetArmy().front().get(), &Stack("Footman"));
    EXPECT_EQ(player->Player()->PlayerHero()->Spells().size(), 1u);
}

} // namespace
