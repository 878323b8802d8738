#include "battle/spells/HeroSpell.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "economy/RewardEvents.h"
#include "economy/chests/DoreviRewardChest.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/ProfileFixture.h"
#include "profile/statistics/TrackingStatistics.h"
#include "services/cloud/IFirebaseDBService.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class StatisticsTest : public Testing::ProfileFixture {
protected:
    static const TrackingStatistics& Lifetime() { return Service<IGameStatsTrackingService>().GameStats(); }
    static const TrackingStatistics& ThisRun() {
        return Service<IGameStatsTrackingService>().CurrentSessionGameStats();
    }
};

TEST_F(StatisticsTest, BattlesAreCountedForLifeAndReachTheCloudSummaryButPracticeIsNot) {
    CombatEndedEvent won = Outcome(true);
    for (const int lost : {3, 3, 2}) {
        const auto boars = std::make_shared<UnitCombat>(Units().GetUnitTemplate(IdOf("Boar"), 1), 3);
        boars->SetCount(lost);
        won.PlayerTwoResult.UnitState.push_back(boars);
    }
    for (const bool practice : {false, true}) {
        won.Practice = practice;
        Trigger(CombatStartedEvent{.Practice = practice});
        Trigger(won);
    }
    Trigger(Outcome(false));
    EXPECT_EQ(ThisRun().BattlesWon, 1);
    Restart();

    EXPECT_EQ(ThisRun().BattlesWon, 0);
    EXPECT_EQ(std::tuple(Lifetime().BattlesWon, Lifetime().BattlesLost, Progress().BattlesFought), std::tuple(1, 1, 2));
    EXPECT_EQ(Lifetime().UnitsKilled, 2);
    EXPECT_EQ(CountStatisticsHelper::Sum(Lifetime().SpecificUnitsKilled, IdOf("Boar")), 2);
    EXPECT_EQ(CountStatisticsHelper::Sum(Lifetime().UnitsUsed, std::set{IdOf("Footman"), IdOf("Boar")}), 1);
    EXPECT_THAT(Lifetime().HerosUsed, ElementsAre(FieldsAre("Aldric", 2)));

    ProfileSummary summary;
    const auto sources = IDoreviGameContext::Instance()->ServiceLocator().GetAll<IProfileSummarySource>();
    for (const auto& source : sources.value()) {
        source->AddToSummary(summary);
    }
    EXPECT_EQ(summary.Info.BattlesPlayed, 2);
}

TEST_F(StatisticsTest, ChestsCountByTypeAndSpellsOnlyWhenThePlayerCastsThemInEarnest) {
    const RewardChest chest = Content::Get<DoreviRewardChest>("SilverChest")->Chest;
    Trigger(ChestOpenedEvent{.Chest = chest});
    EXPECT_EQ(CountStatisticsHelper::Sum(Lifetime().ChestTypesOpened, chest.Type->Value), 1);

    const int dart = Service<IDoreviSpellCardService>().GeOwnedCards().at(0)->Id();
    const auto spell = Service<IDoreviSpellCardService>().GetHeroSpell(dart);
    const CombatEndedEvent sides = Outcome(true);
    for (const bool practice : {false, true}) {
        Trigger(CombatStartedEvent{.Practice = practice});
        for (const auto& caster : {sides.PlayerOneResult.Player, sides.PlayerTwoResult.Player}) {
            Service<ICombatStateMachine>().SpellCast.Raise({caster, spell});
        }
    }
    EXPECT_EQ(CountStatisticsHelper::Sum(Lifetime().SpellsUsed, dart), 1);
}

TEST_F(StatisticsTest, OnlyGainsOfTrophiesAndCardsAndOnlySpendingAddUp) {
    const auto& totals = Heard<CumulativeScoreChange>();
    for (const int change : {20, -5, 10}) {
        Account().AddScore(change);
    }
    EXPECT_EQ(std::tuple(ThisRun().ScoreEarned, Lifetime().ScoreEarned, Lifetime().CumulativeScore),
              std::tuple(25, 0, 30));
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(std::pair(totals[1].From, totals[1].To), std::pair(20, 30));

    Units().AddDoreviCard(IdOf("Footman"), 6);
    Units().UpgradeDoreviCard(*Units().GetDoreviCard(IdOf("Footman")));
    EXPECT_EQ(std::pair(Lifetime().UnitsAcquired, Lifetime().UnitsUpgraded), std::pair(6, 1));

    for (const int change : {-50, 70, -50}) {
        Content::Get<CurrencyValueChangedEvent>("CurrencyChanged")
            ->Invoke({Content::Get<GameCurrency>("Gold"), change});
    }
    EXPECT_THAT(Lifetime().CurrencySpent, ElementsAre(FieldsAre("Gold", 100, 0)));
}

} // namespace
