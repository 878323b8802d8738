/*
 * Names the keys under which the player's lifetime and session counters are described for storage.
 * TrackingStatistics is the root, and its lists are made of the small entry types described before
 * it. The keys are independent of the member names, so a member can be renamed while its key
 * stays, but a changed key no longer matches data already stored.
 */
#include "profile/statistics/TrackingStatistics.h"

using namespace Engine;

namespace Dorevi {

// Id and Counter are inherited from ICountStatistic, which has no description of its own, so each
// derived type names them itself.
void CountStatistic::Describe(Class<CountStatistic>& type) {
    type.Field("_id", &CountStatistic::Id).Field("_count", &CountStatistic::Counter);
}

// The same two members under other keys. Swapping this type for CountStatistic in a list would
// compile but change the stored form.
void CardUsedCountStatistic::Describe(Class<CardUsedCountStatistic>& type) {
    type.Field("CardId", &CardUsedCountStatistic::Id).Field("Count", &CardUsedCountStatistic::Counter);
}

// Identified by a string and not derived from ICountStatistic, so the CountStatisticsHelper
// functions do not accept it.
void HeroUsedStatistic::Describe(Class<HeroUsedStatistic>& type) {
    type.Field("Hero", &HeroUsedStatistic::Hero).Field("Count", &HeroUsedStatistic::Count);
}

void CurrencyUsedStatistic::Describe(Class<CurrencyUsedStatistic>& type) {
    type.Field("Currency", &CurrencyUsedStatistic::Currency)
        .Field("ValueSpent", &CurrencyUsedStatistic::ValueSpent)
        .Field("ValueRecieved", &CurrencyUsedStatistic::ValueRecieved);
}

// Five lists share CountStatistic: goals, card offers, spells used, units killed by card, and
// chest types. A change to its keys therefore reaches all five, while CardUsedCountStatistic
// serves UnitsUsed alone.
void TrackingStatistics::Describe(Class<TrackingStatistics>& type) {
    type.Field("BattlesWon", &TrackingStatistics::BattlesWon)
        .Field("BattlesLost", &TrackingStatistics::BattlesLost)
        .Field("UnitsUpgraded", &TrackingStatistics::UnitsUpgraded)
        .Field("SpellsUpgraded", &TrackingStatistics::SpellsUpgraded)
        .Field("ScoreEarned", &TrackingStatistics::ScoreEarned)
        .Field("ArenaMoved", &TrackingStatistics::ArenaMoved)
        .Field("UnitsKilled", &TrackingStatistics::UnitsKilled)
        .Field("HeroLevelUps", &TrackingStatistics::HeroLevelUps)
        .Field("CumulativeScore", &TrackingStatistics::CumulativeScore)
        .Field("UnitsAcquired", &TrackingStatistics::UnitsAcquired)
        .Field("SpellsAcquired", &TrackingStatistics::SpellsAcquired)
        .Field("DailyQuestsClaimed", &TrackingStatistics::DailyQuestsClaimed)
        .Field("WeeklyQuestsClaimed", &TrackingStatistics::WeeklyQuestsClaimed)
        .Field("MonthlyQuestsClaimed", &TrackingStatistics::MonthlyQuestsClaimed)
        .Field("GoalsClaimed", &TrackingStatistics::GoalsClaimed)
        .Field("CardOffersBought", &TrackingStatistics::CardOffersBought)
        .Field("CurrencySpent", &TrackingStatistics::CurrencySpent)
        .Field("UnitsUsed", &TrackingStatistics::UnitsUsed)
        .Field("SpellsUsed", &TrackingStatistics::SpellsUsed)
        .Field("HerosUsed", &TrackingStatistics::HerosUsed)
        .Field("SpecificUnitsKilled", &TrackingStatistics::SpecificUnitsKilled)
        .Field("ChestTypesOpened", &TrackingStatistics::ChestTypesOpened);
}

} // namespace Dorevi
