/*
 * Plays a number of battles between computer players, and fails if one does not finish or an error
 * turns up. One game, one battlefield and one matchmaker serve all battles in turn: each is set up
 * from its number, stepped frame by frame before a referee of its own, and then cancelled to make
 * way for the next. Some are played again to see whether the same number gives the same record,
 * and the fair ones feed the win rates.
 */
#include "battle/units/IUnitTemplate.h"
#include "playtest/battles/Battlefield.h"
#include "playtest/battles/Matchmaker.h"
#include "playtest/battles/Meddler.h"
#include "playtest/battles/Referee.h"

#include <chrono>
#include <iostream>

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

namespace {

/// Seconds of battle time after which a battle counts as stuck.
constexpr float LongestBattle = 3600;
/// Every so many battles one is played twice.
constexpr int ReplayInterval = 10;
/// Every so many battles a meddler gets at side 0.
constexpr int MeddlingInterval = 7;
constexpr int RecordLinesShown = 12;

class WinRates {
public:
    void Add(const PlayerResult& side) {
        // Each stack counts by itself: a unit that stands on both sides gets two battles and, if
        // one side wins, one win, which makes 50%.
        for (const auto& stack : side.UnitState) {
            Tally& tally = m_Tallies[stack->UnitTemplate()->Name()];
            ++tally.Battles;
            tally.Wins += side.Win;
            tally.Survivals += !stack->Dead();
        }
    }

    void Print() const {
        std::vector<std::pair<std::string, Tally>> rows(m_Tallies.begin(), m_Tallies.end());
        SortByDescending(rows, [](const auto& row) { return row.second.Share(row.second.Wins); });
        std::cout << "won\tlived\tbattles\tunit\n";
        for (const auto& [name, tally] : rows) {
            std::cout << Format("{0:P0}\t{1:P0}\t{2}\t{3}\n", tally.Share(tally.Wins), tally.Share(tally.Survivals),
                                tally.Battles, name);
        }
    }

private:
    struct Tally {
        // Battles is at least 1 here, as Add counts the battle as soon as it makes the tally.
        double Share(int count) const { return static_cast<double>(count) / Battles; }

        int Battles = 0, Wins = 0, Survivals = 0;
    };

    std::map<std::string, Tally> m_Tallies;
};

class Tournament {
public:
    explicit Tournament(const LaunchOptions& options) : m_Game(options, Game::Mode::Blind), m_Field(m_Game) {}

    void Play(int number) {
        const int errorsBefore = Errors();
        const Outcome outcome = Fight(number, LongestBattle);
        const auto& result = outcome.Watched->Result();
        Finished += result.has_value();
        if (result && outcome.IsFair) {
            Rates.Add(result->PlayerOneResult);
            Rates.Add(result->PlayerTwoResult);
        }
        // The reference stays good because outcome keeps the referee alive. A dismissed referee
        // writes no more, so the fights below leave this record as it is.
        const std::vector<std::string>& record = outcome.Watched->Record();
        // Battles 0, 10, 20 and so on are replayed. The two extra fights add nothing to Finished
        // or Rates, but their errors count.
        if (number % ReplayInterval == 0) {
            // Nothing of a battle that is left at a random moment may show in the next.
            Fight(number + 1, Random::Range(1.0f, 30.0f));
            if (Fight(number, LongestBattle).Watched->Record() != record) {
                Console::Error("The replay went differently.");
            }
        }
        if (Errors() > errorsBefore || !result) {
            std::cerr << Format("Battle {0} {1}; it ended with:\n", number, result ? "had errors" : "is stuck");
            // A record of 40 lines is shown from index 28 on, one of 5 lines from 0.
            for (int line = std::max(0, CountOf(record) - RecordLinesShown); line < CountOf(record); ++line) {
                std::cerr << "  " << record[line] << '\n';
            }
        }
    }

    int Errors() const { return CountOf(m_Game.Errors()); }

    int Finished = 0;
    WinRates Rates;

private:
    struct Outcome {
        std::shared_ptr<Referee> Watched;
        bool IsFair = false;
    };

    /// Leaves the battle if it is not over within that many seconds.
    Outcome Fight(int number, float limitSeconds) {
        const Ref<GridCombatStateMachine> machine = m_Field.Machine();
        const Match match = m_Matchmaker.Create(number);
        machine->SetupCombat(match.Sides, match.Arena);
        // It must listen before StartGame, or the first plays could be missing from the record.
        const auto referee = std::make_shared<Referee>(machine, m_Field.Events());
        std::optional<Meddler> meddler;
        // That is battles 1, 8, 15 and so on. A meddled battle never counts as fair, whatever the
        // match says.
        if (number % MeddlingInterval == 1) {
            meddler.emplace(machine, m_Matchmaker.Scores());
        }

        machine->StartGame();
        for (float frames = 0; !referee->Result() && frames < limitSeconds * Game::FramesPerSecond; ++frames) {
            if (meddler) {
                meddler->Meddle();
            }
            m_Game.Step();
        }
        // Dismissed first, so that nothing the cancelling sets off gets into the record or the
        // result.
        referee->Dismiss();
        machine->Cancel();
        return {referee, match.IsFair && !meddler};
    }

    // The order matters: members are built from top to bottom, and the field loads its scene with
    // the game above it.
    Game m_Game;
    Battlefield m_Field;
    Matchmaker m_Matchmaker;
};

bool RunBattles(const Invocation& invocation, Value& summary) {
    const int count = ParseInt(invocation.Argument).value_or(0);
    if (count < 1) {
        throw ArgumentError("Give the number of battles to play.");
    }
    Tournament tournament(invocation.Options);
    const auto began = std::chrono::steady_clock::now();
    for (int number = 0; number < count; ++number) {
        tournament.Play(number);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    if (invocation.Flag) {
        tournament.Rates.Print();
    }
    // Frames of replays are in this too. 7200 seconds of play in 60 seconds of clock come out as
    // 120.
    const double played = static_cast<double>(Time::FrameCount()) / Game::FramesPerSecond;
    summary.Set("finished", tournament.Finished);
    summary.Set("errors", tournament.Errors());
    summary.Set("times_real_time", RoundToInt(played / took.count()));
    summary.Set("frames", Time::FrameCount());
    return tournament.Finished == count && tournament.Errors() == 0;
}

const Added s_Battles(Command{"battles", "N", "Plays the computer against itself, over the whole roster", RunBattles,
                              "--win-rates", "Prints how each unit fared"});

} // namespace

} // namespace Playtest
