// What moves under a finger, or by itself while the player follows it: the moments whose every frame is drawn anew.

#include "battle/grid/Cell.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A finger that sways back and forth about a point, by so many reference pixels each way, and never rests.
struct Sway {
    Vector2 Middle;
    Vector2 Reach;
    double Period = 2; ///< Seconds for one sway there and back.

    Vector2 At(double seconds) const {
        const auto phase = static_cast<float>(std::sin(seconds / Period * 2 * std::numbers::pi));
        return Middle + Reach * phase;
    }
};

/// Lays the finger down at the first frame and moves it at every one after, as the step `drag` does.
void Move(const Sway& sway, double seconds) {
    if (seconds == 0) {
        Input::FeedPointerDown(sway.At(0));
    } else {
        Input::FeedPointerMove(sway.At(seconds));
    }
}

void Lift(Game& game) {
    Input::FeedPointerUp(Input::PointerPosition());
    game.Flush();
    Input::FeedPointerLeave();
    game.Flush();
}

// Across the middle of the map, away from its buttons; along the cards, the shop and the league's list.
constexpr Sway s_Map{{960, 560}, {500, 160}, 3};
constexpr Sway s_Cards{{960, 520}, {0, 260}};
constexpr Sway s_Shop{{960, 560}, {0, 300}};
constexpr Sway s_League{{1470, 450}, {0, 250}};

/// A player who rode about the first map comes back to it: parts of the fog are cleared.
void OpenMap(Game& game) {
    game.Start();
    Include(game, "map");
    PlaySteps(game, "place-hero 16 8\nplace-hero 31 7\nplace-hero 24 12\n", "a returning player's map");
    game.Restart();
    game.WaitFor("BattleScreen");
    game.Wait(2);
    game.Tap("Tabs/Map");
    game.WaitFor("MapScreen");
    game.Wait(1);
}

void OpenShop(Game& game) {
    game.Start();
    Include(game, "arena-one");
    game.Tap("Tabs/Shop");
    game.WaitFor("ShopScreen");
    game.Wait(1);
}

/// The sandbox: a stack that walks five cells, there and back, in each of its turns, and a ballista too weak to matter.
void OpenBattle(Game& game) {
    game.Start();
    Include(game, "hub");
    PlaySteps(game,
              "open SetupScreen\ndrag Creatures/Centaur One/Army\ndrag Creatures/Ballista Two/Army\n"
              "tap One/Army/Stacks/Stack[1]/Count\ntype 50\ntap Start\n",
              "a battle's walk");
}

Ref<Dorevi::IUnit> Walker() {
    const Ref<Dorevi::ICombatStateMachine> machine = Dorevi::GetService<Dorevi::ICombatStateMachine>();
    return machine ? machine->CurrentPlayingUnit() : Ref<Dorevi::IUnit>();
}

/// Of the field.
constexpr int Columns = 9;

/// In its turn, the walker is sent to the far end of its reach, and from there back.
void SendWalker(Game& game, double) {
    const Ref<Dorevi::ICombatStateMachine> machine = Dorevi::GetService<Dorevi::ICombatStateMachine>();
    const Ref<Dorevi::IUnit> unit = Walker();
    if (!machine->IsHumanPlayerTurn() || !machine->CurrentPlayer()->AwaitsOrders() || !unit || unit->IsMoving()) {
        return;
    }
    constexpr int reach = 5;
    const Ref<Dorevi::Cell> at = unit->FrontCell();
    const int column = at->Column() + reach < Columns ? at->Column() + reach : at->Column() - reach;
    const std::string cell = Format("Cell{0}-{1}", column, at->Row());
    // The first tap shows the path, the second sets out on it.
    game.Tap(cell);
    game.Tap(cell);
}

bool Walks() {
    const Ref<Dorevi::IUnit> unit = Walker();
    return unit && unit->IsMoving() && unit->PlayerNumber() == 0;
}

const Added s_Moments(BenchMoment{"A drag across a returning player's map", OpenMap,
                                  [](Game&, double at) { Move(s_Map, at); }, [] { return true; }, Lift},
                      BenchMoment{"A drag of the cards",
                                  [](Game& game) {
                                      game.Start();
                                      Include(game, "collection");
                                  },
                                  [](Game&, double at) { Move(s_Cards, at); }, [] { return true; }, Lift},
                      BenchMoment{"A scroll of the shop", OpenShop, [](Game&, double at) { Move(s_Shop, at); },
                                  [] { return true; }, Lift},
                      BenchMoment{"A scroll of the league",
                                  [](Game& game) {
                                      game.Start();
                                      Include(game, "league");
                                  },
                                  [](Game&, double at) { Move(s_League, at); }, [] { return true; }, Lift},
                      BenchMoment{"A battle's unit walking", OpenBattle, SendWalker, Walks});

} // namespace
} // namespace Playtest
