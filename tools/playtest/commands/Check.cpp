/*
 * Gathers mistakes from the content and the language tables, then lets the registered proofs play
 * in the same game. Whatever they find goes to the standard error, and the counts go into the
 * summary.
 */
#include "engine/text/Localization.h"
#include "playtest/Game.h"

#include <iostream>

using namespace Engine;

namespace Playtest {
namespace {

bool Check(const Invocation& invocation, Value& summary) {
    Game game(invocation.Options, Game::Mode::Blind);
    std::vector<std::string> problems = Content::Check();
    std::ranges::copy(Localization::CheckTables(), std::back_inserter(problems));
    for (const ContentProof& proof : All<ContentProof>()) {
        // Asked anew before each proof, so the first one that finds a problem keeps the later ones
        // from running.
        if (problems.empty()) {
            proof.Try(game, problems);
        }
    }
    for (const std::string& problem : problems) {
        std::cerr << problem << '\n';
    }

    summary.Set("problems", 0);
    for (const char* key : {"units", "spells", "heroes", "arenas", "maps", "tutorials"}) {
        const ContentCount* count =
            FindIf(All<ContentCount>(), [&](const auto& each) { return each.Key == std::string_view(key); });
        summary.Set(key, count ? count->Count() : 0);
    }
    // Quitting comes before the count, so errors it logs are included.
    game.Quit();
    summary.Set("problems", problems.size() + game.Errors().size());
    return problems.empty() && game.Errors().empty();
}

const Added s_Command(Command{"check", "", "Loads all content and reports its mistakes", Check});

} // namespace
} // namespace Playtest
