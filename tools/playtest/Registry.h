#pragma once

#include "engine/Engine.h"
#include "engine/app/Runtime.h"

// What playtest can do is gathered from its files, each of which adds its part at namespace scope:
//
//     const Added s_Step(Step{"pay", "GOLD", [](Game& game, const Arguments& arguments) { ... }});

namespace Playtest {

class Arguments;
class Game;

/// What the command line gave.
struct Invocation {
    Engine::LaunchOptions Options;
    std::string Argument;
    bool Flag = false;      ///< Whether the command's own flag was given.
    bool OtherFlag = false; ///< And its second one.
};

struct Command {
    const char* Name;
    const char* Argument; ///< Its name for the help, as "FILE"; empty if it takes none.
    const char* Help;
    /// Sets the keys of the last line, and tells whether all went well. Throwing counts as a failure.
    bool (*Run)(const Invocation& invocation, Engine::Value& summary);
    const char* Flag = nullptr; ///< As "--verbose", if it has one.
    const char* FlagHelp = "";
    const char* OtherFlag = nullptr;
    const char* OtherFlagHelp = "";
    bool MayOmitArgument = false;
};

/// A kind of line in a script. It throws to fail.
struct Step {
    const char* Name;
    const char* Usage;
    void (*Run)(Game& game, const Arguments& arguments);
    bool BringsScene = false; ///< A script that begins with it starts without the game's first scene.
};

/// A number in the last line of `check`.
struct ContentCount {
    const char* Key;
    std::size_t (*Count)();
};

/// Something that `check` proves by trying it. It gets a game without a scene, and only if the content has loaded well.
struct ContentProof {
    void (*Try)(Game& game, std::vector<std::string>& problems);
};

/// Views for `gallery` that a script cannot reach. It gets a newly launched game, and takes a `Shot` of each.
struct GalleryPage {
    const char* Name;
    void (*Visit)(Game& game);
};

/// A stretch of play whose frames `bench` measures. It gets a newly launched game, and sets it going.
struct BenchScene {
    const char* Name;
    void (*Open)(Game& game);
    /// Ends what `Open` set going and never ends by itself, so that the screen can come to rest; none if it does.
    void (*Settle)(Game& game) = nullptr;
};

/// Something that moves while `bench` measures its frames, as a finger drags the map or a list, or a unit walks.
struct BenchMoment {
    const char* Name;
    /// Gets a newly launched game, and brings it to where the motion begins.
    void (*Open)(Game& game);
    /// Before each frame, `seconds` after the motion began: moves the finger, or gives the orders that set something
    /// moving. The frames that it runs itself are not measured.
    void (*Prepare)(Game& game, double seconds);
    /// After each frame: whether it moved as the player follows it. Only such frames are measured.
    bool (*Moved)() = [] { return true; };
    /// Ends what `Prepare` set going, as a finger lifts.
    void (*End)(Game& game) = nullptr;
};

/// How to ask the game about its screens and popups.
struct ViewSource {
    /// Empty while there is none, or while it is still on its way in.
    Engine::Ref<Engine::Component> (*Top)();
    bool (*IsView)(const Engine::SceneObject& object);
};

template <class Part>
std::vector<Part>& All() {
    static std::vector<Part> s_Parts;
    return s_Parts;
}

struct Added {
    template <class... Parts>
    explicit Added(Parts... parts) {
        (All<Parts>().push_back(parts), ...);
    }
};

} // namespace Playtest
