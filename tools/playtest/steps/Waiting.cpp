/*
 * Lets a script wait for a set time or for a view to come or go, move the clock, or restart the
 * game. Waits for a view end at the limit given as second argument, or else at Game::LongestWait.
 */
#include "playtest/Script.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

float LimitOf(const Arguments& arguments) {
    return arguments.Count() > 1 ? arguments.Seconds(1) : Game::LongestWait;
}

void Wait(Game& game, const Arguments& arguments) {
    game.Wait(arguments.Seconds(0));
}

void WaitFor(Game& game, const Arguments& arguments) {
    game.WaitFor(arguments.Word(0), LimitOf(arguments));
}

void WaitGone(Game& game, const Arguments& arguments) {
    if (!game.RunUntil([&] { return !IsShowing(arguments.Word(0)); }, LimitOf(arguments))) {
        throw Error("it is still there");
    }
}

void Skip(Game& game, const Arguments& arguments) {
    // Moves the wall clock in one jump; the single step after it lets the game run with the new
    // time.
    Time::SkipWallClock(TimeSpan::Parse(arguments.From(0)));
    game.Step();
}

void Restart(Game& game, const Arguments& arguments) {
    // Without an argument the span is zero.
    game.Restart(arguments.Count() > 0 ? TimeSpan::Parse(arguments.From(0)) : TimeSpan());
}

const Added s_Steps(Step{"wait", "TIME", Wait}, Step{"wait-for", "VIEW [TIME]", WaitFor},
                    Step{"wait-gone", "VIEW [TIME]", WaitGone}, Step{"skip", "TIME", Skip},
                    Step{"restart", "[TIME]", Restart});

} // namespace
} // namespace Playtest
