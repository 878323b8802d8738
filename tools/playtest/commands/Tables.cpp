/*
 * Carries design tables out of the content into CSV files, and edited ones back into it. Both
 * commands keep a blind game alive throughout, whose errors decide the result but undo no file
 * already written.
 */
#include "platform/storage/Files.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "services/debug/design/DesignTables.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

bool Export(const Invocation& invocation, Value& summary) {
    const Game game(invocation.Options, Game::Mode::Blind);
    const std::filesystem::path folder = invocation.Argument;
    // Makes missing parent folders too, and accepts a folder that exists.
    std::filesystem::create_directories(folder);
    const auto tables = DesignTables::Export();
    for (const auto& [name, text] : tables) {
        Platform::Files::Write(folder / (name + ".csv"), text);
    }
    summary.Set("tables", tables.size());
    return game.Errors().empty();
}

bool Import(const Invocation& invocation, Value& summary) {
    const Game game(invocation.Options, Game::Mode::Blind);
    // The design's tables take a few hundred kilobytes.
    const std::optional<std::string> csv = Platform::Files::Read(invocation.Argument, 64 << 20);
    if (!csv) {
        throw Error("Cannot read " + invocation.Argument + ".");
    }
    // The reference points into the summary, so paths added in the loop appear there.
    Value& changed = summary.Set("changed", Value::List());
    for (const auto& [path, text] : DesignTables::Import(*csv)) {
        // Paths are relative to the content folder, and are reported that way.
        Platform::Files::Write(Content::Folder() / path, text);
        changed.Add(path);
    }
    return game.Errors().empty();
}

const Added s_Commands(Command{"export", "DIR", "Writes the cards, chests and abilities as CSV files", Export},
                       Command{"import", "FILE", "Writes the changes in such a file into the content", Import});

} // namespace
} // namespace Playtest
