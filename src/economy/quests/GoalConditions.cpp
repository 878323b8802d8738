// The counters that goals can watch. Content lists each that needs a service in `InitializableScriptableAssets`.

#include "battle/spells/HeroSpell.h"
#include "economy/quests/DoreviQuestSystem.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/RewardChest.h"
#include "profile/cards/services/CardRepositories.h"
#include "profile/statistics/TrackingStatistics.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitType.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Adds up the counters, where CountOf would give the number of entries: counters 3 and 4 make 7
// here. An empty list gives 0.
template <class Entry>
int Total(const std::vector<Entry>& list) {
    int total = 0;
    for (const Entry& entry : list) {
        total += entry.Counter;
    }
    return total;
}

/// 1 if the list has an entry for it, however high that counts, and else 0.
template <class Entry, class Key, class Field>
int EverUsed(const std::vector<Entry>& list, const Key& key, Field field) {
    // This counts matching entries and ignores their counters. The result therefore stays at 1
    // only while the list holds a single entry for each key.
    return static_cast<int>(std::ranges::count(list, key, field));
}

// A card together with the counter of its statistic. CountMatches unpacks it by position, so the
// order of the two members matters.
struct UnitUsed {
    Ref<UnitCard> Card;
    int Count = 0;
};

/// Leaves out creatures that have no card, such as those of the campaign.
template <class Entry>
std::vector<UnitUsed> WithCards(const std::vector<Entry>& list) {
    // The repository is looked up on each call, so the conditions that come through here need not
    // keep a reference to it.
    const auto cards = GetService<IUnitCardsRepositoryService>();
    std::vector<UnitUsed> units;
    for (const Entry& entry : list) {
        if (const Ref<UnitCard> card = cards->FindCard(entry.Id)) {
            units.push_back({card, entry.Counter});
        }
    }
    return units;
}

} // namespace

class BattlesWonGoalCondition final : public GoalCondition, public virtual IInitializableContext {
public:
    // Has to run before the value is read, because the getter goes through m_Progress without a
    // check.
    void Initialize(IDoreviGameContext& context) override {
        m_Progress = context.ServiceLocator().Require<IBattleProgressService>();
    }
    int GetGoalConditionValue() const override { return m_Progress->Progress().BattlesWon; }

private:
    Ref<IBattleProgressService> m_Progress;
};
ENGINE_CLASS(BattlesWonGoalCondition, GoalCondition);

/// Nothing feeds it: a goal on it never progresses.
class LevelsCompletedGoalCondition final : public GoalCondition {
    int GetGoalConditionValue() const override { return 0; }
};
ENGINE_CLASS(LevelsCompletedGoalCondition, GoalCondition);

// The quest sets

/// The goals of one set that are claimed in its current round.
template <auto Set>
class QuestSetCondition : public GoalCondition, public virtual IInitializableContext {
public:
    // The template argument is a pointer to one of the service's getters, and std::invoke calls it
    // on the service. With DailyQuests as the argument, m_Set becomes the daily set. The lookup
    // happens once, and from then on the condition holds the set itself and not the service.
    void Initialize(IDoreviGameContext& context) override {
        m_Set = std::invoke(Set, *context.ServiceLocator().Require<IDoreviQuestSystemService>());
    }
    // A goal that is finished but not yet claimed does not count, whatever the names of the
    // derived classes suggest. With three active goals of which two are claimed, the value is 2.
    int GetGoalConditionValue() const override {
        return CountOf(Filtered(m_Set->ActiveGoals(), [](const auto& goal) { return goal->Value.IsClaimed; }));
    }

private:
    Ref<IDoreviQuestSystem> m_Set;
};

class DailyGoalsFinishedCondition final : public QuestSetCondition<&IDoreviQuestSystemService::DailyQuests> {};
ENGINE_CLASS(DailyGoalsFinishedCondition, GoalCondition);

class WeeklyGoalsFinishedCondition final : public QuestSetCondition<&IDoreviQuestSystemService::WeeklyQuests> {};
ENGINE_CLASS(WeeklyGoalsFinishedCondition, GoalCondition);

class MonthlyGoalsFinishedCondition final : public QuestSetCondition<&IDoreviQuestSystemService::MonthlyQuest> {};
ENGINE_CLASS(MonthlyGoalsFinishedCondition, GoalCondition);

// The statistics

class GameStatsGoalCondition : public GoalCondition, public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_StatsService = context.ServiceLocator().Require<IGameStatsTrackingService>();
    }

protected:
    // Gives a reference that is fetched anew on each call, so the conditions hold no counters of
    // their own. Initialize must have run before, since the service is used unchecked.
    const TrackingStatistics& Stats() const { return m_StatsService->GameStats(); }

    Ref<IGameStatsTrackingService> m_StatsService;
};
ENGINE_CLASS(GameStatsGoalCondition, GoalCondition);

// The override is private, so outside code can reach it only through a base class. The other
// conditions derived from the statistics base do the same.
class TrophyObtainedGoalCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().CumulativeScore; }
};
ENGINE_CLASS(TrophyObtainedGoalCondition, GameStatsGoalCondition);

class UnitsKilledCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().UnitsKilled; }
};
ENGINE_CLASS(UnitsKilledCondition, GameStatsGoalCondition);

class LevelUpHeroGoalCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().HeroLevelUps; }
};
ENGINE_CLASS(LevelUpHeroGoalCondition, GameStatsGoalCondition);

class SpellUpgradedGoalCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().SpellsUpgraded; }
};
ENGINE_CLASS(SpellUpgradedGoalCondition, GameStatsGoalCondition);

class UnitsUpgradedContidition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().UnitsUpgraded; }
};
ENGINE_CLASS(UnitsUpgradedContidition, GameStatsGoalCondition);

// Adds the two counters that the spell and the unit condition above read separately. With 2 spell
// upgrades and 3 unit upgrades it gives 5, and an upgrade of either kind moves it.
class CardUpgradedGoalCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().SpellsUpgraded + Stats().UnitsUpgraded; }
};
ENGINE_CLASS(CardUpgradedGoalCondition, GameStatsGoalCondition);

// One number for both kinds of card: 4 units and 1 spell acquired give 5.
class UnitOrSpellAcquired final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Stats().UnitsAcquired + Stats().SpellsAcquired; }
};
ENGINE_CLASS(UnitOrSpellAcquired, GameStatsGoalCondition);

// Counts casts, so repeating one spell raises it. Entries with counters 3 and 1 give 4.
class SpellCastCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Total(Stats().SpellsUsed); }
};
ENGINE_CLASS(SpellCastCondition, GameStatsGoalCondition);

// Counts the entries and not the casts, so repeating a spell changes nothing. Entries with
// counters 3 and 1 give 2, where the condition above gives 4.
class DifferentSpellCastGoalCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return CountOf(Stats().SpellsUsed); }
};
ENGINE_CLASS(DifferentSpellCastGoalCondition, GameStatsGoalCondition);

// Sums the counters over all offers, so it does not tell one offer from another: counters 2 and 1
// give 3.
class BuyShopCardOfferCondition final : public GameStatsGoalCondition {
    int GetGoalConditionValue() const override { return Total(Stats().CardOffersBought); }
};
ENGINE_CLASS(BuyShopCardOfferCondition, GameStatsGoalCondition);

class UseSpelCondition final : public GameStatsGoalCondition {
public:
    static void Describe(Class<UseSpelCondition>& type) { type.Required("Spell", &UseSpelCondition::m_Spell); }

private:
    // The spell's id is compared with the id in the statistic. The value can only switch from 0 to
    // 1, so a second cast of the same spell adds nothing.
    int GetGoalConditionValue() const override {
        return EverUsed(Stats().SpellsUsed, m_Spell->Id(), &ICountStatistic::Id);
    }

    Ref<HeroSpell> m_Spell;
};
ENGINE_CLASS(UseSpelCondition, GameStatsGoalCondition);

class UseUnitsCondition final : public GameStatsGoalCondition {
public:
    static void Describe(Class<UseUnitsCondition>& type) { type.Required("Unit", &UseUnitsCondition::m_Unit); }

private:
    // Compares card ids directly with the recorded ids, so it needs no lookup in the card
    // repository as WithCards does.
    int GetGoalConditionValue() const override {
        return EverUsed(Stats().UnitsUsed, m_Unit->Id(), &ICountStatistic::Id);
    }

    Ref<UnitCard> m_Unit;
};
ENGINE_CLASS(UseUnitsCondition, GameStatsGoalCondition);

class UseHeroCondition final : public GameStatsGoalCondition {
public:
    static void Describe(Class<UseHeroCondition>& type) { type.Required("Hero", &UseHeroCondition::m_Hero); }

private:
    // Heroes are matched by asset name and not by an id. An entry recorded under one name no
    // longer matches once the asset is called something else.
    int GetGoalConditionValue() const override {
        return EverUsed(Stats().HerosUsed, m_Hero->AssetName(), &HeroUsedStatistic::Hero);
    }

    Ref<Hero> m_Hero;
};
ENGINE_CLASS(UseHeroCondition, GameStatsGoalCondition);

/// How often one goal of a quest set has been claimed.
class ClaimedGoalCondition final : public GameStatsGoalCondition {
public:
    static void Describe(Class<ClaimedGoalCondition>& type) { type.Required("Goal", &ClaimedGoalCondition::m_Goal); }

private:
    // Works from the tracked claims of this goal's id, while the quest set conditions look at the
    // claim flags of the goals that are active now.
    int GetGoalConditionValue() const override {
        return CountStatisticsHelper::Sum(Stats().GoalsClaimed, m_Goal->Id());
    }

    Ref<Goal> m_Goal;
};
ENGINE_CLASS(ClaimedGoalCondition, GameStatsGoalCondition);

class CurrencySpentGoalCondition final : public GameStatsGoalCondition {
public:
    static void Describe(Class<CurrencySpentGoalCondition>& type) {
        type.Required("Currency", &CurrencySpentGoalCondition::m_Currency);
    }

private:
    // The entry is found by the currency's caption, so the caption has to equal the one in the
    // statistic. A currency without an entry gives 0, which is why the end of the list is checked
    // before ValueSpent is read.
    int GetGoalConditionValue() const override {
        const auto& spent = Stats().CurrencySpent;
        const auto found = std::ranges::find(spent, m_Currency->GetCaption(), &CurrencyUsedStatistic::Currency);
        return found == spent.end() ? 0 : found->ValueSpent;
    }

    Ref<GameCurrency> m_Currency;
};
ENGINE_CLASS(CurrencySpentGoalCondition, GameStatsGoalCondition);

/// Of any type, unless it lists some.
class ChestOpenedCondition final : public GameStatsGoalCondition {
public:
    // The list is declared as an optional field, since leaving it out has a meaning of its own:
    // chests of every type count.
    static void Describe(Class<ChestOpenedCondition>& type) {
        type.Field("ChestTypes", &ChestOpenedCondition::m_ChestTypes);
    }

private:
    // The statistics know chest types by number, so the listed assets are first turned into their
    // values. If types with the values 1 and 4 are listed, only the entries for those two are
    // summed. With no types listed, Total adds up everything that was opened.
    int GetGoalConditionValue() const override {
        std::vector<int> values;
        for (const Ref<RewardChestType>& type : m_ChestTypes) {
            values.push_back(type->Value);
        }
        const auto& opened = Stats().ChestTypesOpened;
        return values.empty() ? Total(opened) : CountStatisticsHelper::Sum(opened, values);
    }

    std::vector<Ref<RewardChestType>> m_ChestTypes;
};
ENGINE_CLASS(ChestOpenedCondition, GameStatsGoalCondition);

/// Since the game was started.
class UseDifferentFractionsInSession final : public GameStatsGoalCondition {
    // The set drops duplicates: three units with the fraction ids 2, 2 and 5 give 2. It reads the
    // session's statistics instead of Stats(). WithCards has already removed creatures without a
    // card, so each Card can be followed here, but the card must have a fraction.
    int GetGoalConditionValue() const override {
        std::set<int> fractions;
        for (const UnitUsed& unit : WithCards(m_StatsService->CurrentSessionGameStats().UnitsUsed)) {
            fractions.insert(unit.Card->Fraction->Id());
        }
        return CountOf(fractions);
    }
};
ENGINE_CLASS(UseDifferentFractionsInSession, GameStatsGoalCondition);

/// Counts a unit once for each of the three lists that it matches.
class UnitFilterCondition : public GameStatsGoalCondition {
public:
    static void Describe(Class<UnitFilterCondition>& type) {
        // All three lists are optional, and an empty one matches nothing. A condition with all of
        // them empty therefore stays at 0 and does not count every unit.
        type.Field("UnitTypes", &UnitFilterCondition::m_UnitTypes)
            .Field("Fractions", &UnitFilterCondition::m_Fractions)
            .Field("Rarities", &UnitFilterCondition::m_Rarities);
    }

protected:
    int CountMatches(const std::vector<UnitUsed>& units) const {
        int total = 0;
        for (const auto& [card, count] : units) {
            // Each Contains adds 0 or 1, so a unit's counter is multiplied by 0 to 3. A unit with
            // the counter 4 whose type and rarity are listed but whose fraction is not adds 4 * 2
            // = 8. The lists widen each other; a unit need not match all of them.
            total += count * (Contains(m_UnitTypes, card->UnitType()) + Contains(m_Fractions, card->Fraction) +
                              Contains(m_Rarities, card->Rarity()));
        }
        return total;
    }

private:
    std::vector<Ref<UnitType>> m_UnitTypes;
    std::vector<Ref<Fraction>> m_Fractions;
    std::vector<Ref<GameCardRarity>> m_Rarities;
};
ENGINE_CLASS(UnitFilterCondition, GameStatsGoalCondition);

// Applies the filter to the units that were used. The recorded ids are resolved to cards first,
// because type, fraction and rarity are read from the card.
class UnitUsedDynamicCondition final : public UnitFilterCondition {
    int GetGoalConditionValue() const override { return CountMatches(WithCards(Stats().UnitsUsed)); }
};
ENGINE_CLASS(UnitUsedDynamicCondition, UnitFilterCondition);

// Applies the same filter to killed units. A killed creature without a card adds nothing here, as
// WithCards drops it before the filter sees it.
class UnitsKilledDynamicCondition final : public UnitFilterCondition {
    int GetGoalConditionValue() const override { return CountMatches(WithCards(Stats().SpecificUnitsKilled)); }
};
ENGINE_CLASS(UnitsKilledDynamicCondition, UnitFilterCondition);

} // namespace Dorevi
