// The screens around the battles, as a player finds them.

#include "playtest/Script.h"
#include "playtest/tutorial/Pupil.h"

namespace Playtest {
namespace {

/// Plays the common steps of that name from a fresh save, and then taps the button, if one is named.
void Visit(Game& game, const char* steps, const char* button = nullptr, const char* view = nullptr) {
    game.Start();
    Include(game, steps);
    if (button) {
        game.Tap(game.Reach(button));
        game.WaitFor(view);
    }
}

const Added s_Scenes(BenchScene{"The hub", [](Game& game) { Visit(game, "hub"); }},
                     // As a new player first sees it: the guide darkens all but the Fight button, and points at it.
                     BenchScene{"A new player's hub",
                                [](Game& game) {
                                    game.WithTutorials = true;
                                    Visit(game, "hub");
                                    if (!game.RunUntil(Pupil::SeesHighlight, Game::LongestWait)) {
                                        throw Engine::Error("the guide did not show");
                                    }
                                }},
                     BenchScene{"The shop", [](Game& game) { Visit(game, "arena-one", "Tabs/Shop", "ShopScreen"); }},
                     BenchScene{"The cards", [](Game& game) { Visit(game, "collection"); }},
                     BenchScene{"The league", [](Game& game) { Visit(game, "league"); }},
                     BenchScene{"The campaign", [](Game& game) {
                                    Visit(game, "arena-one", "BattleScreen/Campaign", "CampaignScreen");
                                }});

} // namespace
} // namespace Playtest
