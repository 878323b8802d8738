/*
 * Checks what chests, battles and reward setups give by adding small definitions to the content,
 * drawing from them and comparing the results as text. Chest, Merged or RankEntry makes a
 * definition, GetRewards turns it into a list, Summary turns the list into text, and Claim puts it
 * into the player's profile. Random results are tested by repeating a draw in ExpectChances and
 * comparing how often each text came. Rank, wins and chest position share the state behind
 * Progress(), so a rank must be set before the draw that depends on it, and whatever is claimed or
 * upgraded stays for a test's later steps.
 */
#include "battle/turns/CombatEvents.h"
#include "economy/chests/ChestDefinitions.h"
#include "economy/chests/ChestRewardsConfig.h"
#include "economy/rewards/BattleRewardConfig.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "economy/rewards/RewardSetups.h"
#include "economy/rewards/services/ValueServices.h"
#include "engine/app/Application.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/logging/Logging.h"
#include "framework/rewards/RewardAmountService.h"
#include "framework/rewards/RewardListProcessor.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/Fraction.h"
#include "roster/heroes/Hero.h"
#include "support/GameTest.h"

#include <fstream>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

/// "Gold 5, Footman 2".
std::string Summary(const RewardList& rewards) {
    // The text keeps the order of the list, so an expected text also fixes the order of its lines.
    // An empty list gives an empty text, which ExpectChances uses as the outcome of a draw that
    // brought nothing.
    std::vector<std::string> lines;
    for (const auto& reward : rewards) {
        const auto* cards = dynamic_cast<const CardRewardAmount*>(reward.get());
        // The pointer cast gives null for a line that is no card. What remains has to be a
        // currency, because the cast to a reference throws std::bad_cast for anything else.
        const auto& name = cards ? cards->GameCard()->AssetName()
                                 : dynamic_cast<const CurrencyRewardAmount&>(*reward).Currency->AssetName();
        lines.push_back(Format("{0} {1}", name, reward->Amount));
    }
    return Join(lines, ", ");
}

class RewardsTest : public Testing::GameTest {
protected:
    static IDoreviRewardService& Rewards() { return Service<IDoreviRewardService>(); }
    static BattleProgressState& Progress() { return Service<IBattleProgressService>().Progress(); }
    static void SetRank(int rank) { Progress().ArenaProgres = {rank, rank}; }
    // The factory picks the service by the kind of the line, so one list may mix currencies and
    // cards.
    static void Claim(const RewardList& rewards) {
        for (const auto& reward : rewards) {
            Service<IRewardAmountServiceFactory>().GetService(*reward)->Claim(*reward);
        }
    }

    /// A new chest with those fields.
    const DoreviRewardChest& Chest(const std::string& fields) {
        // The counter goes up before it is used, so the names run TestChest1, TestChest2 and so
        // on. A test that makes several chests needs a new name for each, since the chest is
        // looked up by name right after.
        const std::string name = Format("TestChest{0}", ++m_Chests);
        Content::AddFile("assets/" + name + ".yaml", name + ": {like: VideoGems, " + fields + "}");
        // The reference outlives the Ref it is taken from, so it is good only while the content
        // itself holds the chest.
        return *Content::Get<DoreviRewardChest>(name);
    }
    const MergedReward& Merged(const std::string& lists) { return Chest("Rewards: {" + lists + "}").Rewards; }
    // The table gets a single row. A rank without a row of its own takes the first or the last,
    // which are the same here, so asking for rank 0 finds this row.
    const RankRewardsDefinition& RankEntry(const std::string& rows) {
        return Chest("RankRewards: {RankRewards: [{" + rows + "}]}").RankRewards.GetRankRewards(0);
    }
    /// Expects that each outcome comes about as often as given (within three standard deviations), and that there is no
    /// other.
    template <class Definition>
    static void ExpectChances(const Definition& definition, const std::map<std::string, double>& expected,
                              int draws = 1000) {
        // The key is the summary of the whole list, so a draw of two lines is one outcome and not
        // two.
        std::map<std::string, double> seen;
        for (int draw = 0; draw < draws; ++draw) {
            seen[Summary(Rewards().GetRewards(definition))] += 1.0 / draws;
        }
        for (const auto& [outcome, chance] : expected) {
            // A measured share has a standard deviation of at most 0.5 / sqrt(draws), reached at a
            // chance of one half, which makes three of them 1.5 / sqrt(draws). That is about 0.047
            // for 1000 draws and 0.15 for 100. An outcome that never came is entered here with 0.
            EXPECT_NEAR(seen[outcome], chance, 1.5 / std::sqrt(draws)) << outcome;
        }
        // The loop above has entered every expected outcome, so a different size can only mean
        // that something unexpected was drawn.
        EXPECT_EQ(seen.size(), expected.size());
    }
    template <class Collection>
    static void MaxOut(Collection& collection) {
        // Covers just the cards unlocked at the present rank, so the rank has to be set first and
        // the call repeated once the rank has risen.
        for (const auto& definition : collection.GetUnlockedCards()) {
            collection.AddDoreviCard(definition->Id(), 10000);
            // Being fully upgraded is the only way out of this loop, so each upgrade has to bring
            // the card further or the test would hang.
            for (const auto card = collection.GetDoreviCard(definition->Id()); !card->IsFullyUpgraded();) {
                collection.UpgradeDoreviCard(*card);
            }
        }
    }

    int m_Chests = 0;
};

TEST_F(RewardsTest, EveryChestGivesSomethingAtEveryRankToANewAndToAMaxedCollection) {
    const auto isSound = [](const auto& line) { return line->Amount > 0 && line->RewardGraphic(); };
    const int ranks = CountOf(Service<IDoreviConfiguration>().ArenaConfig()->RanksDefinition);
    // The new collection must come first: nothing takes the upgrades of the second round back.
    for (const bool maxed : {false, true}) {
        for (int rank = 0; rank < ranks; ++rank) {
            SetRank(rank);
            // Done again at each rank, because a higher rank can unlock cards that the previous
            // call did not see.
            if (maxed) {
                MaxOut(Service<IDoreviUnitCardService>());
                MaxOut(Service<IDoreviSpellCardService>());
            }
            for (const auto& chest : Content::Get<ChestDefinitions>("Chests")->AllChests()) {
                SCOPED_TRACE(Format("{0} at rank {1}", chest->AssetName(), rank));
                const RankRewardsDefinition& entry = chest->RankRewards.GetRankRewards(rank);
                const RewardList rewards = Rewards().GetRewards(entry);
                // The whole part of Value is a sure number of cards and the fraction is a chance
                // of one more, so 0.3 may give nothing while 1 or more gives at least one card.
                const bool hasSureCard = FindIf(entry.CardRarityRewards, [](auto& row) { return row.Value >= 1; });
                // Each currency row must give a line, and a sure card adds one, as the bool counts
                // as 0 or 1: two currency rows with a sure card need at least three lines. An
                // entry with neither must still give one.
                EXPECT_GE(rewards.size(), std::max<std::size_t>(1, entry.CurrencyRewards.size() + hasSureCard));
                EXPECT_TRUE(std::ranges::all_of(rewards, isSound));
                EXPECT_TRUE(std::ranges::all_of(Rewards().GetRewardTypeCount(entry),
                                                [](const auto& count) { return static_cast<bool>(count.Type); }));
            }
            // Daily chests are drawn from their merged lists, not from a table of ranks, so the
            // floor on the number of lines does not apply to them.
            for (const auto& chest : Service<IRewardChestService>().GetDailyRewards()) {
                const RewardList rewards = Rewards().GetRewards(chest->Rewards);
                EXPECT_TRUE(!rewards.empty() && std::ranges::all_of(rewards, isSound)) << chest->AssetName();
            }
        }
    }
}

TEST_F(RewardsTest, DrawsMatchTheirChances) {
    // Without a ConditionType each row is drawn by itself. Gold comes in 37.5 % of draws, whereas
    // the row with probability 0 comes every time, so 0 means certain here and not impossible.
    // Gems has no amount and gives 1.
    ExpectChances(Merged("CurrencyReward: {Rewards: [{Currency: Gold, Type: Amount, Amount: 5, Probability: 37.5},"
                         "{Currency: Gems, Type: Amount, Probability: 0}]}"),
                  {{"Gold 5, Gems 1", 0.375}, {"Gems 1", 0.625}});
    // With Or exactly one row is taken, by its share. MaxAmount is included, so the 70 % for gold
    // split evenly into 0.35 for 5 and 0.35 for 6. The hero list is Or without rows and has to add
    // nothing.
    ExpectChances(
        Merged("CurrencyReward: {ConditionType: Or, Rewards: [{Currency: Gems, Type: Amount, Probability: 30},"
               "{Currency: Gold, MinAmount: 5, MaxAmount: 6, Probability: 70}]}, HeroReward: {ConditionType: Or}"),
        {{"Gems 1", 0.3}, {"Gold 5", 0.35}, {"Gold 6", 0.35}});
    // The upper end of a Range is left out of the draw, unlike MaxAmount above: 5 and 6 come, 7
    // does not.
    ExpectChances(RankEntry("CurrencyRewards: [{Currency: Gold, Range: [5, 7]}]"), {{"Gold 5", 0.5}, {"Gold 6", 0.5}});
    ExpectChances(RankEntry("CardRarityRewards: [{Rarity: RarityBase, Value: 0.3, CardType: Spell}]"),
                  {{"ArcaneDart 1", 0.3}, {"", 0.7}});
    // The first arena has four Base units and one Base spell, and two Common units but no such spell.
    ExpectChances(RankEntry("CardRarityRewards: [{Rarity: RarityBase, Value: 2}]"),
                  {{"ArcaneDart 2", 0.2}, {"Footman 2", 0.2}, {"Pikeman 2", 0.2}, {"Boar 2", 0.2}, {"Slinger 2", 0.2}});
    ExpectChances(RankEntry("CardRarityRewards: [{Rarity: RarityCommon, Value: 2}]"),
                  {{"Ranger 2", 0.5}, {"Marauder 2", 0.5}});
}

TEST_F(RewardsTest, UnitDrawsHeedFactionsAndPassOverMaxedCards) {
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // MergedReward. The doubled braces come out of Format as single ones.
    const auto line = [&](const char* faction) -> const MergedReward& {
        return Merged(
            Format("UnitCardReward: {{Rewards: [{{Type: Amount, Rarity: RarityCommon, Fractions: [{0}]}}]}}", faction));
    };
    // Ranger alone answers to FactionCrown. No common unit is singled out by FactionTide, and then
    // both are drawn evenly instead of none.
    ExpectChances(line("FactionCrown"), {{"Ranger 1", 1}}, 100);
    ExpectChances(line("FactionTide"), {{"Ranger 1", 0.5}, {"Marauder 1", 0.5}}, 100);

    auto& units = Service<IDoreviUnitCardService>();
    const auto ranger = units.GetDoreviCard(Content::Get<UnitCard>("Ranger"));
    while (!ranger->IsFullyUpgraded()) {
        units.UpgradeDoreviCard(*ranger);
    }
    // The maxed Ranger is passed over even though it is the one that fits the faction, so the draw
    // falls to Marauder, which never came for FactionCrown before.
    ExpectChances(line("FactionCrown"), {{"Marauder 1", 1}}, 100);
}

TEST_F(RewardsTest, OnlyAClaimGrantsAndWhatWasClaimedIsNoLongerNew) {
    // The lines come in a fixed order, currencies first and then the card rows as written: gold at
    // 0, the hero at 1, the spell at 2. The lambda heroIsNew relies on that. Equal ends of a Range
    // give just that amount, so the gold is always 7.
    const auto& entry = RankEntry("CurrencyRewards: [{Currency: Gold, Range: [7, 7]}], CardRarityRewards: ["
                                  "{Rarity: RarityLegendary, Value: 1, CardType: Hero},"
                                  "{Rarity: RarityBase, Value: 2, CardType: Spell}]");
    const auto gold = Content::Get<GameCurrency>("Gold");
    const auto darts = Service<IDoreviSpellCardService>().GetDoreviCard(Content::Get<SpellCard>("ArcaneDart"));
    // Both counts are copied into plain numbers now, since the currency and the card show the new
    // state after the claim.
    const int goldBefore = gold->Value();
    const int dartsBefore = darts->CurrentState().Count;
    const auto heroIsNew = [](const RewardList& list) { return dynamic_cast<INewReward&>(*list.at(1)).IsNewReward(); };

    const RewardList rewards = Rewards().GetRewards(entry);
    EXPECT_EQ(gold->Value(), goldBefore);
    EXPECT_TRUE(heroIsNew(rewards));
    Claim(rewards);
    EXPECT_EQ(gold->Value(), goldBefore + 7);
    EXPECT_EQ(darts->CurrentState().Count, dartsBefore + 2);
    // A second draw is needed here, as the question is what a list made after the claim says of
    // the hero.
    EXPECT_FALSE(heroIsNew(Rewards().GetRewards(entry)));

    const auto boar = Content::Get<UnitCard>("Boar");
    Claim({ConcreteCardReward{boar, 3}.ToAmount()});
    // The count is compared with 3 itself and not with an earlier one, so the player must start
    // without any Boar.
    EXPECT_EQ(Service<IDoreviUnitCardService>().GetCardCurrentState(boar->Id())->Count, 3);
    // A card line without a card is refused with an error.
    EXPECT_THROW(Claim({std::make_shared<CardRewardAmount>()}), Error);
}

TEST_F(RewardsTest, LinesMergeOnlyWithTheirOwnKind) {
    const auto unit = Content::Get<UnitCard>("Footman");
    const auto spell = Content::Get<SpellCard>("ArcaneDart");
    // Gives the spell the unit's id, so that id alone no longer tells them apart. If lines were
    // merged by id, the result would be a single line of 7.
    spell->SetId(unit->Id());
    const auto line = [](Ref<ScriptableGameCard> card, int count) {
        return ConcreteCardReward{card, count}.ToAmount();
    };
    // The two Footman lines add up to 1 + 4 = 5 and stay in the place of the first.
    EXPECT_EQ(Summary(MergeDuplicateRewards({line(unit, 1), line(spell, 2), line(unit, 4)})),
              "Footman 5, ArcaneDart 2");

    const auto gems = CurrencyRewardAmount::Create(Content::Get<GameCurrency>("Gems"), 5);
    const auto gold = CurrencyRewardAmount::Create(Content::Get<GameCurrency>("Gold"), 3);
    const auto& entry = RankEntry("CurrencyRewards: [{Currency: Gold, Range: [10, 10]}]");
    // The extra lines are merged with what the entry gives: gems 5 + 5 = 10 and gold 3 + 10 = 13.
    // The same gems object is passed twice on purpose.
    EXPECT_EQ(Summary(Rewards().GetRewards(entry, {gems, gold, line(unit, 1), gems})), "Footman 1, Gems 10, Gold 13");
    // Merging has to add into a line of its own. Adding into the caller's line would show up here
    // as an amount other than 5.
    EXPECT_EQ(gems->Amount, 5);
}

TEST_F(RewardsTest, PreviewsShowTheLeastAndTheMost) {
    const auto ranges = [](const auto& definition) {
        std::vector<std::string> lines;
        for (const RewardTypeCount& count : Rewards().GetRewardTypeCount(definition)) {
            lines.push_back(Format("{0} {1}-{2}", count.Type->AssetName(), count.MinAmount, count.MaxAmount));
        }
        return Join(lines, ", ");
    };
    // Gold may bring only the sure row's 1 and at most 10 + 2 = 12. Base units stand alone with
    // 0-1, while the common row's 0-3 and the sure Ranger, itself common, make 1-4. Spells are an
    // Or list, so their rows are not added together.
    EXPECT_EQ(ranges(Merged(R"(
        CurrencyReward: {Rewards: [{Currency: Gold, MinAmount: 5, MaxAmount: 10, Probability: 50},
                                   {Currency: Gold, MinAmount: 1, MaxAmount: 2}]},
        UnitCardReward: {Rewards: [{Rarity: RarityBase}, {Rarity: RarityCommon, MaxAmount: 3},
                                   {CardType: Specific, Card: Ranger, Type: Amount}]},
        SpellCardReward: {ConditionType: Or, Rewards: [{Rarity: RarityRare, Probability: 70},
                                                       {Rarity: RarityBase, MinAmount: 2, MaxAmount: 4, Probability: 30}]})")),
              "RewardTypeGold 1-12, RewardTypeUnit 0-1, RewardTypeUnit 1-4, RewardTypeSpell 2-4");
    // A Value of 1.4 is one sure card and perhaps a second, so 1-2. The row with Value 0 can give
    // nothing and gets no line. For a Range the preview shows both ends as written.
    EXPECT_EQ(ranges(RankEntry("CurrencyRewards: [{Currency: Gems, Range: [2, 5]}], CardRarityRewards: ["
                               "{Rarity: RarityBase, Value: 1.4}, {Rarity: RarityRare, Value: 0}]")),
              "RewardTypeGems 2-5, RewardTypeCard 1-2");
}

TEST_F(RewardsTest, ARankWithoutAnEntryTakesTheFirstOrTheLast) {
    // Ranks 3, 4 and 5 have no row. A missing rank goes to one end of the table and not to its
    // neighbour: 4 takes row 1 although row 2 is nearer, and 5 takes row 6.
    const RankRewardsDefinitions table{{{.Rank = 1}, {.Rank = 2}, {.Rank = 6}}};
    for (const auto [rank, expected] : {std::pair(2, 2), {4, 1}, {5, 6}, {9, 6}}) {
        EXPECT_EQ(table.GetRankRewards(rank).Rank, expected);
    }
    // An empty table has no first or last row to fall back on, so asking it is an error.
    EXPECT_THROW(RankRewardsDefinitions().GetRankRewards(1), Error);
}

TEST_F(RewardsTest, EveryWinHasAChest) {
    const auto next = [] { return Service<IRewardChestService>().GetBattleChest(Service<IBattleProgressService>()); };
    // The first win has a chest of its own; from the second on the chest is 202, also for the
    // ninth win. The rank is still the one of a new player.
    for (const auto [wins, id] : {std::pair(1, 201), {2, 202}, {9, 202}}) {
        Progress().BattlesWon = wins;
        EXPECT_EQ(next()->Id(), id);
    }
    // The chests so far stand outside the cycle and must not have moved it.
    EXPECT_EQ(Progress().ChestProgress.ChestProgress, 0);

    SetRank(1);
    Content::AddFile("assets/Cycle.yaml", "ShortCycle: {class: ChestRewardsConfig, ChestCycle: "
                                          "[ChestTypeWooden, ChestTypeSilver, ChestTypeGolden, ChestTypeMagic]}");
    // This cycle is used only to read the shared position. It is four long and its types all
    // differ, so IndexOf gives the position without doubt.
    const auto cycle = Content::Get<ChestRewardsConfig>("ShortCycle");
    // Each round first takes a chest and then reads where the cycle stands. BattlesWon stays at 9,
    // so the taking itself moves it. The third chest leaves the position at 2, and after 3 it
    // starts again at 0.
    for (const int position : {1, 2, 2, 3, 0, 1, 2, 3, 0}) {
        EXPECT_TRUE(Service<IRewardChestService>().IsSLotChest(next()->Chest));
        EXPECT_EQ(IndexOf(cycle->ChestCycle(), cycle->GetRewardChestType(Service<IBattleProgressService>())), position);
    }
}

TEST_F(RewardsTest, TheOlderCatalogueHasChestsForEachRank) {
    Content::AddFile("assets/Older.yaml", R"(
Older:
  class: ChestRewardsConfig
  ChestCycle: [ChestTypeSilver]
  TutorialChests: [FirstTrainingChest]
  ChestProgressRewards: [{Rank: 1, Chests: [WoodenChest, SilverChest]}, {Rank: 3, Chests: [ShopSilverChest]}]
  KillerChest: [{Rank: 1, Chests: [HunterChest]}]
  DoubleRewardsChests: [ChestTypeSilver]
)");
    const auto older = Content::Get<ChestRewardsConfig>("Older");
    auto& progress = Service<IBattleProgressService>();
    // Rank 0 gets the training chest, rank 1 the silver chest among its own, as the cycle holds
    // only silver. Rank 2 has no row and is served from the row of rank 3.
    for (const auto [rank, id] : {std::pair(0, 201), {1, 102}, {2, 501}}) {
        SetRank(rank);
        EXPECT_EQ(older->GetRewardChest(progress)->Id(), id) << rank;
    }
    const RewardChest hunter = older->GetChest(301).value();
    // The rank is still 2 here, so the row for rank 1 also serves a later rank. Filler chests come
    // from KillerChest alone: the silver type finds nothing, though there are silver chests
    // elsewhere.
    EXPECT_EQ(older->GetFillerChest(progress, hunter.Type)->Id(), 301);
    EXPECT_FALSE(older->GetFillerChest(progress, older->ChestCycle().front()));
    EXPECT_FALSE(older->GetChest(302));
    // Doubling needs both a listed type and a rank above 0: the silver chest fails at rank 0, and
    // the wooden one fails at rank 1.
    for (const auto [rank, id, doubled] : {std::tuple(0, 102, false), {1, 102, true}, {1, 101, false}}) {
        SetRank(rank);
        EXPECT_EQ(older->DoubleRewardsAvaliabe(older->GetChest(id).value(), progress), doubled) << rank << " " << id;
    }
}

TEST_F(RewardsTest, TheOlderCatalogueLogsEachChestThatSharesItsIdGroupedById) {
    // Each twin copies its original, id included. WoodenChest is also listed twice in one row,
    // which must not give it a second line, and FirstTrainingChest shares its id with no other
    // chest and is not logged.
    AddAssets(R"(
WoodenTwin: {like: WoodenChest}
SilverTwin: {like: SilverChest}
Older:
  class: ChestRewardsConfig
  ChestCycle: [ChestTypeSilver]
  ChestProgressRewards: [{Rank: 1, Chests: [WoodenChest, SilverChest, WoodenChest]}]
  TutorialChests: [WoodenTwin, FirstTrainingChest]
  VideoRewardChests: [SilverTwin]
)");
    m_Options.Debug = true; // Debug lines are written in debug builds only.
    Restart();
    const auto file = Application::DataFolder() / "chest-log.xml";
    std::ofstream(file) << R"(<log4j:configuration xmlns:log4j="http://jakarta.apache.org/log4j/">
        <appender name="A" class="EngineDebugAppender">
            <layout class="PatternLayout"><param name="ConversionPattern" value="%m"/></layout>
        </appender>
        <root><level value="DEBUG"/><appender-ref ref="A"/></root>
    </log4j:configuration>)";
    // The pattern is the bare message, so the lines can be compared whole. The sink is set
    // afterwards and collects nothing that configuring may write.
    LoggingConfiguration::Configure(file);
    std::vector<std::string> lines;
    const Console::Sink before =
        Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    Content::Get<ChestRewardsConfig>("Older")->CheckDuplicatIds();
    Step();
    // The sink refers to the local list of lines, so it has to be replaced before the test ends.
    Console::SetSink(before);
    EXPECT_THAT(lines, testing::ElementsAre("Duplicate Id 101 + WoodenChest", "Duplicate Id 101 + WoodenTwin",
                                            "Duplicate Id 102 + SilverChest", "Duplicate Id 102 + SilverTwin"));
}

TEST_F(RewardsTest, ABattlePaysForTheFallenAndMovesTrophies) {
    const auto unit = Service<IPlayerArmy>().Army().Stacks().front()->UnitTemplate();
    CombatEndedEvent ended;
    ended.PlayerTwoResult.UnitState.push_back(std::make_shared<UnitCombat>(unit, 10));
    // Three of the ten enemy units fall, and those three are what the player is paid for.
    ended.PlayerTwoResult.AddCasualty(unit, 3);
    SetRank(2);
    const RankProgressDefinition& rank = Service<IDoreviConfiguration>().ArenaConfig()->GetRange(2);
    for (const bool win : {true, false}) {
        ended.PlayerOneResult.Win = win;
        const auto paid =
            Service<IDoreviConfiguration>().BattleRewardsConfig()->GetRewards(ended, Service<IBattleProgressService>());
        // The payment for the fallen is the same for a defeat; only the trophies change, by
        // WinRate upwards or by LoseRate downwards.
        EXPECT_EQ(paid.Rewards.at(0).Value, RoundToInt(3 * unit->CurrentStats().Health));
        EXPECT_EQ(paid.Rewards.at(1).Value, win ? rank.WinRate : -rank.LoseRate);
    }
}

TEST_F(RewardsTest, CollectingSetupsLeavesTheConfiguredOnesAlone) {
    struct Target final : ICardRewardsTarget {
        // Appends instead of assigning, so a second call would show in the text.
        void SetCardRewards(const RewardList& cards) override { Seen += Summary(cards); }
        std::string Seen;
    } target;
    CardRewardSetup configured;
    configured.CardRewards = {{Content::Get<UnitCard>("Boar"), 2}, {Content::Get<Hero>("Aldric"), 1}};

    RewardsSetupCollection collection;
    collection.AddRewards(configured);
    // An empty setup of another kind between the two must neither disturb the sum nor reach the
    // target.
    collection.AddRewards(CurrencyRewardSetup());
    collection.AddRewards(configured);
    collection.SetRewards(target);
    EXPECT_EQ(target.Seen, "Boar 4, Aldric 2");
    // The sum of 4 has to be kept in the collection's own rewards. Added into the setup it was
    // given, it would change the configured 2 for every later use.
    EXPECT_EQ(configured.CardRewards[0].Count, 2);
}

TEST_F(RewardsTest, ValueRewardsGoThroughTheirFactoryAndCurrencyChangesAreAnnounced) {
    Content::AddFile("assets/Values.yaml", R"(
        SomeGold: {class: IntReward, Type: RewardTypeGold}
        BaseUnit: {class: CardReward, Type: RewardTypeUnit, Rarity: RarityBase}
        EpicUnit: {like: BaseUnit, Rarity: RarityEpic}
        ValueFactory:
          class: ScriptableRewardServiceFactory
          Services: [{RewardType: SomeGold, Service: PlayerValueRewards}, {RewardType: BaseUnit, Service: RandomCardRewards}])");
    const auto factory = Content::Get<IRewardServiceFactory>("ValueFactory");
    const auto gold = Content::Get<IReward>("SomeGold");
    const auto cards = factory->GetService(*Content::Get<IReward>("BaseUnit"));

    struct Ledger final : Object {
        void Note(const CurrencyChange& change) { Sum += change.Value; }
        int Sum = 0;
    } ledger;
    // Listening starts before the claim, since the ledger sees only the changes announced from
    // then on.
    Content::Get<CurrencyValueChangedEvent>("CurrencyChanged")->Listen(&ledger, &Ledger::Note);
    const auto value = std::make_shared<IntValue>();
    value->Value = 25;
    factory->GetService(*gold)->ClaimReward({.Reward = gold, .Value = value});
    EXPECT_EQ(ledger.Sum, 25);

    // No epic unit can be drawn for a new player, which gives an empty value and no error. A
    // reward that is not a card at all is an error.
    EXPECT_TRUE(cards->GenerateValue(Content::Get<IReward>("BaseUnit")));
    EXPECT_FALSE(cards->GenerateValue(Content::Get<IReward>("EpicUnit")));
    EXPECT_THROW(cards->GenerateValue(gold), ArgumentError);
    // The factory goes by the listed reward and not by its type: EpicUnit has the type of BaseUnit
    // but no service of its own.
    EXPECT_THROW(factory->GetService(*Content::Get<IReward>("EpicUnit")), Error);
}

} // namespace
