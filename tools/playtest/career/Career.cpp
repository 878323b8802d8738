/*
 * Plays a number of days on a virtual clock and prints a tab-separated line of progress after
 * each. PlayCareer checks the argument and drives a Career, which keeps one game and one player
 * for the whole run. PlayDay brings the game to each sitting's hour, and Sit runs the habits in
 * order through Follow, which retries those that fail. The counts of battles, wins and idle
 * sittings gather over the days until End turns them into the summary and the verdict.
 */
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"

#include <iostream>

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

constexpr std::array s_SittingHours{8, 13, 19};
constexpr int s_FightsPerSitting = 5;

// Days count from 1: day 1 at hour 8 is 8 January 2030, 08:00, and day 3 is 48 hours later.
DateTime StartOf(int day, int hour) {
    return DateTime::FromDate(2030, 1, 8, hour) + TimeSpan::FromHours(24 * (day - 1));
}

// The clock begins exactly at the first sitting, so PlayDay finds no gap before it and calls
// Start, not Restart.
LaunchOptions OnFirstMorning(LaunchOptions options) {
    options.VirtualClock = StartOf(1, s_SittingHours.front());
    return options;
}

class Career {
public:
    explicit Career(const Invocation& invocation)
        : m_Game(OnFirstMorning(invocation.Options), Game::Mode::Blind),
          m_Player(m_Game, invocation.Flag ? &std::cout : nullptr, invocation.OtherFlag) {
        m_Game.WithTutorials = true;
    }

    void PlayDay(int day) {
        const int battlesBefore = m_Battles, winsBefore = m_Wins;
        for (const int hour : s_SittingHours) {
            // A sitting that still lies ahead restarts the game with the gap: from 08:40 to the
            // sitting at 13:00 that is 4 hours 20 minutes. If play has already run past the hour,
            // the sitting starts at once.
            Time::UtcNow() < StartOf(day, hour) ? m_Game.Restart(StartOf(day, hour) - Time::UtcNow()) : m_Game.Start();
            const int deedsBefore = m_Player.Deeds();
            Sit();
            if (m_Player.Deeds() == deedsBefore) {
                std::cerr << Format("On day {0} at {1}:00 there was nothing to do.\n", day, hour);
                ++m_IdleSittings;
            }
        }
        const Ref<IPlayerDorevi> heroes = GetService<IPlayerDorevi>();
        // The fields must keep the order of the header that PlayCareer prints. The counters run
        // over the whole career, so the day's fights and wins are differences.
        std::cout << Format("{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\t{7}\t{8:F0}", day, Progress().ArenaProgres.ArenaRank,
                            GetService<IPlayerDetails>()->Score(), m_Battles - battlesBefore, m_Wins - winsBefore,
                            Balance("Gold"), Balance("Gems"), heroes->PlayerHero()->Level(), ArmyPower())
                  << std::endl;
    }

    /// Tells whether all went well.
    bool End(Value& summary) {
        summary.Set("rank", Progress().ArenaProgres.ArenaRank);
        m_Game.Quit();
        summary.Set("battles", m_Battles);
        // Rounded to two decimals: 2 wins in 3 battles give 66.67, then 67, then 0.67. Without any
        // battle the rate is 0.
        summary.Set("win_rate", std::round(100.0 * m_Wins / std::max(1, m_Battles)) / 100);
        summary.Set("idle_sittings", m_IdleSittings);
        summary.Set("errors", m_Game.Errors().size());
        return m_IdleSittings == 0 && m_Game.Errors().empty();
    }

private:
    using Habit = void (*)(Player&);

    static const BattleProgressState& Progress() { return GetService<IBattleProgressService>()->Progress(); }

    void Sit() {
        m_Player.Settle();
        Follow({TendChests, ClaimRewards, BuyCards, FieldArmy, UpgradeCards, SpendHeroPoints});
        for (int fights = 0; fights < s_FightsPerSitting; ++fights) {
            // A copy, because Progress() returns a reference; holding that would compare the state
            // after the fight with itself.
            const BattleProgressState before = Progress();
            // Called for its effect, with the result dropped: what was taught earlier must not
            // count against the coming fight.
            m_Player.TakeTaught();
            Follow({FightInArena});
            // The tutorial's fights show what it teaches, not what the player does.
            if (!m_Player.TakeTaught()) {
                m_Battles += Progress().BattlesFought - before.BattlesFought;
                m_Wins += Progress().BattlesWon - before.BattlesWon;
            }
            Follow({TendChests, FieldArmy, UpgradeCards});
        }
        Follow({Explore, Campaign, TendChests, ClaimRewards});
    }

    /// A popup may cut into a habit, which is then begun again.
    void Follow(std::initializer_list<Habit> habits) {
        constexpr int MostTries = 3;
        for (const Habit habit : habits) {
            // Success leaves by the break, the third failure by the throw. A retry runs the habit
            // from its top, so a habit must cope with finding part of its work already done.
            for (int tries = 1;; ++tries) {
                try {
                    habit(m_Player);
                    break;
                } catch (const Error& error) {
                    if (tries == MostTries) {
                        throw;
                    }
                    m_Player.Note(Format("starts over: {0}", error.what()));
                }
            }
        }
    }

    // Must stay declared before the player: members are built in this order, and the player's
    // constructor is given the game.
    Game m_Game;
    Player m_Player;
    int m_Battles = 0, m_Wins = 0; ///< In the arena.
    int m_IdleSittings = 0;
};

bool PlayCareer(const Invocation& invocation, Value& summary) {
    // Text that is not a number becomes 0 and is turned down together with zero and negative
    // counts.
    const int days = ParseInt(invocation.Argument).value_or(0);
    if (days < 1) {
        throw ArgumentError("Give the number of days to play.");
    }
    Career career(invocation);
    std::cout << "day\trank\ttrophy\tfights\twins\tgold\tgems\thero\tarmy\n";
    for (int day = 1; day <= days; ++day) {
        career.PlayDay(day);
    }
    return career.End(summary);
}

const Added s_Command(Command{"career", "DAYS", "Plays three sittings a day by taps, as a regular player would",
                              PlayCareer, "--diary", "Prints each deed", "--skipper",
                              "Presses Skip for each of its units, in every fight that it plays itself"});

} // namespace
} // namespace Playtest
