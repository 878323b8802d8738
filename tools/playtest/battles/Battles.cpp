#include "battle/units/IUnitTemplate.h"
#include "playtest/battles/Battlefield.h"
#include "playtest/battles/Matchmaker.h"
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
constexpr int RecordLinesShown = 12;

class WinRates {
public:
    void Add(const PlayerResult& side) {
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
        double Share(int count) const { return static_cast<double>(count) / Battles; }

        int Battles = 0, Wins = 0, Survivals = 0;
    };

    std::map<std::string, Tally> m_Tallies;
};

/// Plays numbered battles, each of which follows from the seed and its number alone.
class Tournament {
public:
    explicit Tournament(const LaunchOptions& options)
        : m_Game(options, Game::Mode::Blind), m_Field(m_Game), m_Seed(options.Seed.value()) {}

    void Play(int number) {
        const std::size_t errorsBefore = m_Game.Errors().size();
        const auto [referee, isFair] = Fight(number);
        if (const auto& result = referee->Result()) {
            ++Finished;
            if (isFair) {
                Rates.Add(result->PlayerOneResult);
                Rates.Add(result->PlayerTwoResult);
            }
        }
        if (number % ReplayInterval == 0 && Fight(number).first->Record() != referee->Record()) {
            Console::Error("The replay went differently.");
        }
        if (m_Game.Errors().size() > errorsBefore || !referee->Result()) {
            std::cerr << Format("Battle {0} {1}; it ended with:\n", number, referee->Result() ? "had errors" : "stuck");
            const std::vector<std::string>& record = referee->Record();
            for (int line = std::max(0, CountOf(record) - RecordLinesShown); line < CountOf(record); ++line) {
                std::cerr << "  " << record[line] << '\n';
            }
        }
    }

    int Errors() const { return CountOf(m_Game.Errors()); }

    int Finished = 0;
    WinRates Rates;

private:
    std::pair<std::shared_ptr<Referee>, bool> Fight(int number) {
        Random::Seed((m_Seed << 32) + number);
        const Match match = m_Matchmaker.Create(number);
        m_Field.Machine()->SetupCombat(match.Sides, match.Arena);
        const auto referee = std::make_shared<Referee>(m_Field.Machine(), m_Field.Events());
        m_Field.Machine()->StartGame();
        (void)m_Game.RunUntil([&] { return referee->Result().has_value(); }, LongestBattle);
        referee->Dismiss();
        m_Field.Machine()->Clear();
        return {referee, match.IsFair};
    }

    Game m_Game;
    Battlefield m_Field;
    Matchmaker m_Matchmaker;
    std::uint64_t m_Seed;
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
    const double played = static_cast<double>(Time::FrameCount()) / Game::FramesPerSecond;
    summary.Set("finished", tournament.Finished);
    summary.Set("errors", tournament.Errors());
    summary.Set("times_real_time", RoundToInt(played / took.count()));
    return tournament.Finished == count && tournament.Errors() == 0;
}

const Added s_Battles(Command{"battles", "N", "Plays the computer against itself, over the whole roster", RunBattles,
                              "--win-rates", "Prints how each unit fared"});

} // namespace

} // namespace Playtest
