// The steps and the command that play the tutorials.

#include "framework/tutorial/Tutorial.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/tutorial/Pupil.h"
#include "profile/progress/IBattleProgressService.h"

#include <iostream>
#include <set>

using namespace Engine;
using Zelkra::Tutorial;

namespace Playtest {
namespace {

/// Throws if the pupil acts for some ten minutes without getting there.
void ActUntil(Pupil& pupil, const std::function<bool()>& done) {
    // Each act pauses for at least 1.2 seconds, so 500 of them come to 600 seconds or more.
    constexpr int MostActs = 500;
    // The goal is checked before each act, so one already met costs nothing, and once more after
    // the last act before giving up.
    for (int acts = 0; !done(); ++acts) {
        if (acts == MostActs) {
            throw Error(Format("the player is stuck on {0}", TopViewName()));
        }
        pupil.Act();
    }
}

void StartWithTutorials(Game& game, const Arguments&) {
    // Set before Start, so that the game already begins with it.
    game.WithTutorials = true;
    game.Start();
}

void AwaitLesson(Game& game, const std::string& name) {
    // The lesson is fetched anew on each check, since it is empty until a tutorial runs and
    // another one may be running first.
    if (!game.RunUntil([&] { return Pupil::Lesson() && Pupil::Lesson()->Name() == name; }, 2 * Game::Patience)) {
        throw Error(Format("it did not begin; {0} shows {1}", TopViewName(),
                           Pupil::Lesson() ? Pupil::Lesson()->Name() : "no tutorial"));
    }
}

/// Waits for the tutorial, and taps its highlights until `stopsAt` says otherwise. False if it ended first.
bool FollowUntil(Game& game, const std::string& name, const std::function<bool(const Tutorial&)>& stopsAt) {
    AwaitLesson(game, name);
    // Held here because Lesson() no longer returns it once it has ended, while the loop below
    // still has to ask whether it is started.
    const Ref<Tutorial> lesson = Pupil::Lesson();
    bool arrived = false;
    Pupil pupil(game);
    // Stores the answer and turns it round: when stopsAt says true, arrived is set and the tap is
    // left out, so the tutorial stays on that step.
    pupil.BeforeTap = [&](const Tutorial& tutorial) { return !(arrived = stopsAt(tutorial)); };
    ActUntil(pupil, [&] { return arrived || !lesson->Started(); });
    return arrived;
}

void FollowTo(Game& game, const std::string& name, int position) {
    // At least, not exactly, so a tutorial that goes from step 2 to step 4 still stops when 3 was
    // asked for.
    if (!FollowUntil(game, name, [&](const Tutorial& tutorial) { return tutorial.LastStep() >= position; })) {
        throw Error(Format("it ended before step {0}", position));
    }
}

// A second argument other than "shots" is read as the step to stop at. Otherwise the tutorial is
// played to its end.
void Follow(Game& game, const Arguments& arguments) {
    const bool shots = arguments.Count() > 1 && arguments.Word(1) == "shots";
    if (arguments.Count() > 1 && !shots) {
        FollowTo(game, arguments.Word(0), arguments.Whole(1));
        return;
    }
    // The answer is false each time, so nothing stops the pupil early. The result is ignored,
    // because the end of the tutorial is what is wanted here.
    FollowUntil(game, arguments.Word(0), [&](const Tutorial& tutorial) {
        if (shots) {
            game.Shot(Format("tutorial-{0}-{1}", tutorial.Name(), tutorial.LastStep()));
        }
        return false;
    });
}

/// Closes popups and taps the hub's tab, as a player would. Throws if that does not get there.
void ReturnToHub(Game& game) {
    constexpr int MostTries = 6;
    for (int tries = 0; tries < MostTries; ++tries) {
        // Gives the last key or tap time to take effect before the view is looked at.
        game.Wait(2);
        if (TopViewName() == "BattleScreen") {
            return;
        }
        TopViewName().ends_with("Popup") ? game.Press(Key::Escape) : game.Tap("Tabs/Battle");
    }
    throw Error(Format("the player is stuck on {0}", TopViewName()));
}

/// The last Escape completes the tutorial; until then it has to come back each time.
void Interrupt(Game& game, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // Starts from the hub each time, taps the paths given after the tutorial's name, and follows
    // the tutorial up to the position without tapping its highlight there.
    const auto reach = [&](int position) {
        ReturnToHub(game);
        for (std::size_t path = 1; path < arguments.Count(); ++path) {
            game.Tap(arguments.Word(path));
            game.Wait(1);
        }
        FollowTo(game, name, position);
    };
    // The content's name has a prefix that the lesson's own name lacks: for "Chest" the steps come
    // from "TutorialChest", while AwaitLesson compares with "Chest".
    const int steps = CountOf(Content::Get<Tutorial>("Tutorial" + name)->Steps());
    // Each position is reached twice, first to restart there and then to press Escape, so a
    // tutorial of 4 steps is entered 8 times.
    for (int position = 0; position < steps; ++position) {
        reach(position);
        game.Restart();
        game.WaitFor("BattleScreen");
        reach(position);
        const std::string view = TopViewName();
        game.Press(Key::Escape);
        game.Wait(1);
        // Escape may take away the guide and nothing else: a lesson still running, or another view
        // on top, means the key did too little or too much.
        if (Pupil::Lesson() || TopViewName() != view) {
            throw Error(Format("Escape at step {0} did not just dismiss the guide", position));
        }
    }
    ReturnToHub(game);
    game.Reach("BattleScreen/Fight");
}

void PlayUntil(Game& game, const Arguments& arguments) {
    Pupil pupil(game);
    ActUntil(pupil, [&] { return IsShowing(arguments.Word(0)); });
}

const Added s_Steps(Step{"tutorials", "", StartWithTutorials, true}, Step{"follow", "TUTORIAL [STEP | shots]", Follow},
                    Step{"interrupt", "TUTORIAL [PATH...]", Interrupt}, Step{"play-until", "VIEW", PlayUntil});

// A higher rank is not enough; the player also has to be back in the hub.
bool HasLeftFirstArena() {
    return IsShowing("BattleScreen") && Dorevi::GetService<Dorevi::IBattleProgressService>()->ArenaRank() > 0;
}

bool Onboarding(const Invocation& invocation, Value& summary) {
    // A missing argument or one that is no number becomes 0 and is refused below, like a negative
    // one.
    const int players = ParseInt(invocation.Argument).value_or(0);
    if (players <= 0) {
        throw Error("N must be a number of players.");
    }
    std::size_t arrived = 0, interrupted = 0, errors = 0;
    std::map<std::string, int> seen;
    for (int player = 0; player < players; ++player) {
        LaunchOptions options = invocation.Options;
        // Players get consecutive seeds, so each one can be repeated alone: a seed of 5 with 3
        // players gives 5, 6 and 7, and without a seed they start at 1.
        options.Seed = options.Seed.value_or(1) + player;
        Game game(options, Game::Mode::Blind);
        std::set<std::string> highlights;
        Pupil pupil(game);
        pupil.BeforeTap = [&](const Tutorial& lesson) {
            // Two digits keep the sorted list in the order of the steps, with 02 before 10. The
            // set also tells whether this player has met the highlight before.
            const bool isNew = highlights.insert(Format("{0} {1:D2}", lesson.Name(), lesson.LastStep())).second;
            // Players 0 and 1 break off at their first new highlight, 2 and 3 at their second, and
            // so on. After the break the same highlight is no longer new, so it is tapped and the
            // player goes on.
            if (!invocation.Flag || !isNew || CountOf(highlights) != player / 2 + 1) {
                return true;
            }
            ++interrupted;
            // False is returned after either one, because the place of the highlight was worked
            // out before the interruption.
            player % 2 == 0 ? game.Press(Key::Escape) : game.Restart();
            return false;
        };
        Catching(Format("seed {0}", *options.Seed), [&] {
            StartWithTutorials(game, Arguments(""));
            ActUntil(pupil, HasLeftFirstArena);
            // Counted only if neither the start nor the play threw.
            ++arrived;
        });
        // Quits before the errors are added up, so that those logged on the way out can count too.
        game.Quit();
        errors += game.Errors().size();
        for (const std::string& highlight : highlights) {
            // Highlights are kept in a set for each player, so this counts players and not visits.
            ++seen[highlight];
        }
    }
    for (const auto& [highlight, times] : seen) {
        std::cout << Format("{0}: seen by {1}\n", highlight, times);
    }
    summary.Set("arrived", arrived);
    summary.Set("interrupted", interrupted);
    summary.Set("errors", errors);
    // Logged errors alone decide the result; the number that arrived is only reported.
    return errors == 0;
}

const Added s_Command(Command{"onboarding", "N", "N new players follow the tutorials out of the first arena",
                              Onboarding, "--interrupt",
                              "Two players break off at each highlight in turn: one by Escape, one by a restart"});

const Added s_Count(ContentCount{"tutorials", [] { return Content::All<Tutorial>().size(); }});

} // namespace
} // namespace Playtest
