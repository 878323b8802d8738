/*
 * Runs the monkey for a given number of actions and reports what it saw. After every excursion,
 * and after the last action, the monkey must find its way back to the hub, or it counts as stuck
 * and the game is restarted. Errors and stuck moments fail the run; unseen views are only
 * reported.
 */
#include "platform/storage/Files.h"
#include "playtest/Sight.h"
#include "playtest/monkey/Monkey.h"

#include <iostream>

using namespace Engine;

namespace Playtest {
namespace {

/// Actions between two proofs that the hub can still be reached.
constexpr int s_Excursion = 500;

/// The remote side promotes another game, to a player who has come back and fought a little.
constexpr std::string_view s_RemoteConfig = R"({"config": {"CrossPromoSetup": {"MaxImpressionsPerSession": 1, "Items": [
  {"AppId": "org.example.another", "Priority": 1, "MaxImpressions": 3, "RewardGolds": 500, "RewardGems": 20,
   "UrlCustomLink": "https://example.org/another", "StartFromSession": 1, "ArenaLevelNeeded": 0,
   "TotalFightsNeeded": 3, "PayersEnabled": true, "NonPayersEnabled": true}
]}}})";

bool LetLoose(const Invocation& invocation, Value& summary) {
    const int actions = Value::Word(invocation.Argument).AsInt();
    Game game(invocation.Options, Game::Mode::Blind);
    Monkey monkey(game, *invocation.Options.Seed);
    game.WithTutorials = true;
    // Written before the start, so that the file is already there when the game first runs.
    Platform::Files::Write(game.Runtime().Options().DataFolder / "remote-config.json", s_RemoteConfig);
    game.Start();

    int stuck = 0;
    for (int done = 1; done <= actions; ++done) {
        const std::size_t errorsBefore = game.Errors().size();
        // Noted before the move, which may leave the view where the error arose.
        const std::string view = TopViewName();
        monkey.Act();
        // With 1200 actions this checks after 500, 1000 and 1200. The moves made on the way home
        // are not counted as actions.
        if ((done % s_Excursion == 0 || done == actions) && !monkey.FindWayHome()) {
            std::cerr << Format("stuck after action {0}, on {1}\n", done, TopViewName());
            ++stuck;
            game.Restart();
        }
        // Only an error text that is new gets a line: if the last one equals an earlier entry,
        // IndexOf finds that entry, below errorsBefore.
        if (game.Errors().size() > errorsBefore && IndexOf(game.Errors(), game.Errors().back()) >= int(errorsBefore)) {
            std::cerr << Format("  (action {0}, on {1})\n", done, view);
        }
    }
    // Asked before the quit, because it looks through the running game's canvas.
    const std::vector<std::string> unseen = monkey.ViewsUnseen();
    game.Quit();

    std::cout << "Seen: " << Join({monkey.ViewsSeen().begin(), monkey.ViewsSeen().end()}, ", ") << '\n';
    std::cout << "Unseen: " << (unseen.empty() ? "none" : Join(unseen, ", ")) << '\n';
    summary.Set("actions", actions);
    summary.Set("views_seen", monkey.ViewsSeen().size());
    summary.Set("views_unseen", unseen.size());
    summary.Set("stuck", stuck);
    summary.Set("errors", game.Errors().size());
    return stuck == 0 && game.Errors().empty();
}

const Added s_Command(Command{"monkey", "N", "Makes N random taps, drags and Backs, with clock jumps and restarts",
                              LetLoose});

} // namespace
} // namespace Playtest
