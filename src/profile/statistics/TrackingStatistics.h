#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

/// A counter for one id.
struct ICountStatistic {
    int Id = 0;
    int Counter = 0;
};

/// These two differ only in their stored keys.
struct CountStatistic : ICountStatistic {
    static void Describe(Engine::Class<CountStatistic>& type);
};

struct CardUsedCountStatistic : ICountStatistic {
    static void Describe(Engine::Class<CardUsedCountStatistic>& type);
};

struct HeroUsedStatistic {
    static void Describe(Engine::Class<HeroUsedStatistic>& type);

    std::string Hero; ///< The name of its asset.
    int Count = 0;    ///< Rises by the number of its stacks with each battle.
};

struct CurrencyUsedStatistic {
    static void Describe(Engine::Class<CurrencyUsedStatistic>& type);

    std::string Currency; ///< Its caption.
    int ValueSpent = 0;
    int ValueRecieved = 0; ///< Not counted.
};

struct TrackingStatistics {
    static void Describe(Engine::Class<TrackingStatistics>& type);

    int BattlesWon = 0;
    int BattlesLost = 0;
    int UnitsUpgraded = 0;
    int SpellsUpgraded = 0;
    int ScoreEarned = 0; ///< Trophies gained less those lost. Only counted for the current run.
    int ArenaMoved = 0;  ///< Ranks gained less those lost.
    int UnitsKilled = 0; ///< Enemy stacks wiped out.
    int HeroLevelUps = 0;
    int CumulativeScore = 0; ///< Trophies gained.
    int UnitsAcquired = 0;
    int SpellsAcquired = 0;
    int DailyQuestsClaimed = 0;
    int WeeklyQuestsClaimed = 0;
    int MonthlyQuestsClaimed = 0;
    std::vector<CountStatistic> GoalsClaimed;     ///< By goal.
    std::vector<CountStatistic> CardOffersBought; ///< By card.
    std::vector<CurrencyUsedStatistic> CurrencySpent;
    std::vector<CardUsedCountStatistic> UnitsUsed; ///< Battles begun, by card.
    std::vector<CountStatistic> SpellsUsed;        ///< Casts, by card.
    std::vector<HeroUsedStatistic> HerosUsed;
    std::vector<CountStatistic> SpecificUnitsKilled; ///< By card.
    std::vector<CountStatistic> ChestTypesOpened;    ///< By the type's value.
};

namespace CountStatisticsHelper {

template <std::derived_from<ICountStatistic> Entry>
void Add(std::vector<Entry>& list, int id, int count = 1) {
    if (const auto found = std::ranges::find(list, id, &Entry::Id); found != list.end()) {
        found->Counter += count;
    } else {
        list.push_back({{id, count}});
    }
}

template <std::derived_from<ICountStatistic> Entry>
int Sum(const std::vector<Entry>& list, int id) {
    const auto found = std::ranges::find(list, id, &Entry::Id);
    return found == list.end() ? 0 : found->Counter;
}

template <std::derived_from<ICountStatistic> Entry, std::ranges::range Ids>
int Sum(const std::vector<Entry>& list, const Ids& ids) {
    int sum = 0;
    for (const Entry& entry : list) {
        sum += Engine::Contains(ids, entry.Id) ? entry.Counter : 0;
    }
    return sum;
}

} // namespace CountStatisticsHelper

/// What the player has done, counted for quests, the trophy screen and analytics.
class IGameStatsTrackingService : public virtual Zelkra::IService {
public:
    /// Over the profile's whole life.
    virtual const TrackingStatistics& GameStats() const = 0;
    /// Since the game was started.
    virtual const TrackingStatistics& CurrentSessionGameStats() const = 0;
};

} // namespace Dorevi
