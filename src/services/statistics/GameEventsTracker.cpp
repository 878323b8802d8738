/*
 * Keeps two records of statistics, a lasting one that is loaded and saved and one that starts
 * empty with each run, and adds to them as events arrive. Initialize gathers the services; OnStart
 * loads the lasting record and then subscribes to battles, cards, chests, score, currencies, arena
 * ranks and quests. Handlers use Add, CountId or BothRecords to move both records together, while
 * ScoreChange also writes to the run's record alone. They change memory only; the lasting record
 * goes out through OnSave.
 */
#include "battle/spells/HeroSpell.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "economy/RewardEvents.h"
#include "economy/quests/DoreviQuestSystem.h"
#include "economy/shop/IShopCardOffersService.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/statistics/TrackingStatistics.h"
#include "roster/cards/SpellCard.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// The entry with that name, which is added if it is new.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& list, std::string Entry::* key, const std::string& name) {
    // The reference returned holds only until another entry is added to the same list, since
    // growing the list may move its entries.
    if (const auto found = std::ranges::find(list, name, key); found != list.end()) {
        return *found;
    }
    list.emplace_back().*key = name;
    return list.back();
}

} // namespace

/// Counts what happens in the game, once for the profile's life and once for this run. It starts after the profile, so
/// a new player's cards are not counted.
class GameEventsTracker final : public MigrationMonoPersistentObject<TrackingStatistics>,
                                public virtual IGameStatsTrackingService,
                                public virtual IInitializableContext,
                                public virtual IStarteable {
public:
    static void Describe(Class<GameEventsTracker>& type) {
        type.Required("CurrencyChange", &GameEventsTracker::m_CurrencyChange);
    }

    void Initialize(IDoreviGameContext& context) override {
        InitializePersistence(context);
        const auto& services = context.ServiceLocator();
        m_CombatStateMachine = services.Require<ICombatStateMachine>();
        m_PlayerDorevi = services.Require<IPlayerDorevi>();
        m_PlayerDetails = services.Require<IPlayerDetails>();
        m_QuestSystem = services.Require<IDoreviQuestSystemService>();
        m_EventAggregator = services.Require<IEventAggregator>();
        services.Require<IShopCardOffersService>()->OnOffersBought.Subscribe(
            this, [this](const ShopCardOffer& offer) { CountId(&Stats::CardOffersBought, offer.Card->Id()); });
    }

    void OnStart() override {
        // Loading replaces m_Stats as a whole, so it comes before the subscriptions below;
        // anything they had counted earlier would be overwritten.
        Load();
        m_EventAggregator->Register<CombatStartedEvent>(this, &GameEventsTracker::GameStarted);
        m_EventAggregator->Register<CombatEndedEvent>(this, &GameEventsTracker::BattleEnded);
        m_EventAggregator->Register<SpellCardChangeEvent>(this, &GameEventsTracker::SpellCardChange);
        m_EventAggregator->Register<UnitCardChangedEvent>(this, &GameEventsTracker::UnitCardChange);
        m_EventAggregator->Register<ChestOpenedEvent>(this, &GameEventsTracker::ChestOpened);
        m_CombatStateMachine->SpellCast.Subscribe(this, &GameEventsTracker::SpellCast);
        m_PlayerDetails->OnScoreChange.Subscribe(this, &GameEventsTracker::ScoreChange);
        m_CurrencyChange->Listen(this, &GameEventsTracker::CurrencyChanged);
        m_EventAggregator->Register<PlayerMovedArenaRankEvent>(this, &GameEventsTracker::ArenaMovement);
        m_EventAggregator->Register<PlayerHeroLevelUpEvent>(this, &GameEventsTracker::HeroLevelUp);
        CountClaims(*m_QuestSystem->DailyQuests(), &Stats::DailyQuestsClaimed);
        CountClaims(*m_QuestSystem->WeeklyQuests(), &Stats::WeeklyQuestsClaimed);
        CountClaims(*m_QuestSystem->MonthlyQuest(), &Stats::MonthlyQuestsClaimed);
    }

    const TrackingStatistics& GameStats() const override { return m_Stats; }
    const TrackingStatistics& CurrentSessionGameStats() const override { return m_CurrentSessionStats; }

private:
    using Stats = TrackingStatistics;

    void OnLoadSuccessful(Stats stats) override { m_Stats = std::move(stats); }
    void OnMigratedLoaded(Stats stats) override { m_Stats = std::move(stats); }
    void OnLoadUnSuccessful() override { m_Stats = {}; }
    std::optional<Stats> OnSave() override { return m_Stats; }

    std::array<Stats*, 2> BothRecords() { return {&m_Stats, &m_CurrentSessionStats}; }
    void Add(int Stats::* counter, int amount = 1) {
        for (Stats* stats : BothRecords()) {
            // Widened to 64 bits before the addition: one more on top of 2147483647 would overflow
            // an int, whereas here the true sum reaches SaturateToInt.
            stats->*counter = SaturateToInt(std::int64_t{stats->*counter} + amount);
        }
    }
    template <class Entry>
    void CountId(std::vector<Entry> Stats::* list, int id) {
        for (Stats* stats : BothRecords()) {
            CountStatisticsHelper::Add(stats->*list, id);
        }
    }

    void CountClaims(IDoreviQuestSystem& quests, int Stats::* counter) {
        // Each claim is counted twice, by the id of its goal and in the counter of its kind. The
        // handler outlives this call, so it captures the counter by value.
        quests.OnGoalClaimed.Subscribe(this, [this, counter](const DoreviGoalValue& goal) {
            CountId(&Stats::GoalsClaimed, goal.Id());
            Add(counter);
        });
    }

    void GameStarted(const CombatStartedEvent& event) {
        // Set at each start, ahead of the return, because SpellCast goes by it; a real battle that
        // follows a practice one has to clear it.
        m_InPractice = event.Practice;
        if (event.Practice) {
            return;
        }
        const std::string hero = m_PlayerDorevi->PlayerHero()->Hero()->AssetName();
        for (const ArmyStackCard& card : m_PlayerDorevi->GetHeroCardArmy()) {
            CountId(&Stats::UnitsUsed, card.Id);
            for (Stats* stats : BothRecords()) {
                ++EntryOf(stats->HerosUsed, &HeroUsedStatistic::Hero, hero).Count;
            }
        }
    }

    void BattleEnded(const CombatEndedEvent& event) {
        if (event.Practice) {
            return;
        }
        // Player one is the player of this profile, and anything other than a win counts as a
        // loss. The fallen units of player two are the kills.
        Add(event.PlayerOneResult.Win ? &Stats::BattlesWon : &Stats::BattlesLost);
        Add(&Stats::UnitsKilled, event.PlayerTwoResult.GetUnitsKilled());
        for (const auto& unit : event.PlayerTwoResult.UnitState) {
            if (unit->Dead()) {
                CountId(&Stats::SpecificUnitsKilled, unit->UnitTemplate()->Id());
            }
        }
    }

    void SpellCardChange(const SpellCardChangeEvent& event) {
        // A rise counts as one upgrade however many levels it spans, and cards used up do not
        // lower the number acquired: a LevelChange of 2 with a CountChange of -10 adds one upgrade
        // and no cards.
        Add(&Stats::SpellsUpgraded, event.LevelChange > 0 ? 1 : 0);
        Add(&Stats::SpellsAcquired, std::max(0, event.CountChange));
    }

    void UnitCardChange(const UnitCardChangedEvent& event) {
        Add(&Stats::UnitsUpgraded, event.LevelChange > 0 ? 1 : 0);
        Add(&Stats::UnitsAcquired, std::max(0, event.CountChange));
    }

    void ChestOpened(const ChestOpenedEvent& event) { CountId(&Stats::ChestTypesOpened, event.Chest.Type->Value); }

    void SpellCast(const HeroSpellCastArgs& cast) {
        // Number 0 is the player; the opponent's casts are left out.
        if (!m_InPractice && cast.Hero->PlayerNumber() == 0) {
            CountId(&Stats::SpellsUsed, cast.Spell->Spell->Id());
        }
    }

    void ScoreChange(IntChangeArgs change) {
        const int difference = change.To - change.From;
        // The run's score is a net value, while the cumulative one only grows. Going from 100 to
        // 130 and then to 110 leaves the run's ScoreEarned at 10 but adds 30 to CumulativeScore.
        m_CurrentSessionStats.ScoreEarned += difference;
        if (difference > 0) {
            // Read before Add changes it, so that the event carries the totals from both sides of
            // the change.
            const int before = m_Stats.CumulativeScore;
            Add(&Stats::CumulativeScore, difference);
            m_EventAggregator->Trigger(CumulativeScoreChange{.From = before, .To = m_Stats.CumulativeScore});
        }
    }

    void CurrencyChanged(const CurrencyChange& change) {
        // Spending arrives as a negative value; gains and zero changes are not recorded.
        if (change.Value >= 0) {
            return;
        }
        for (Stats* stats : BothRecords()) {
            auto& entry =
                EntryOf(stats->CurrencySpent, &CurrencyUsedStatistic::Currency, change.Currency->GetCaption());
            // Subtracting the negative change raises the total: 50 spent so far and a change of
            // -20 give 70.
            entry.ValueSpent = SaturateToInt(std::int64_t{entry.ValueSpent} - change.Value);
        }
    }

    void ArenaMovement(const PlayerMovedArenaRankEvent& event) {
        // The difference keeps its sign, so moves up and down offset each other: from 3 to 5 adds
        // 2, and from 5 back to 4 takes 1 away.
        Add(&Stats::ArenaMoved, event.MovedTo - event.Current);
    }
    void HeroLevelUp() { Add(&Stats::HeroLevelUps); }

    Ref<CurrencyValueChangedEvent> m_CurrencyChange;
    Stats m_Stats;
    Stats m_CurrentSessionStats;
    bool m_InPractice = false; ///< Whether the latest battle is one of the sandbox.

    Ref<ICombatStateMachine> m_CombatStateMachine;
    Ref<IPlayerDorevi> m_PlayerDorevi;
    Ref<IPlayerDetails> m_PlayerDetails;
    Ref<IDoreviQuestSystemService> m_QuestSystem;
    Ref<IEventAggregator> m_EventAggregator;
};
ENGINE_CLASS(GameEventsTracker, PersistentKeyComponent);

} // namespace Dorevi
