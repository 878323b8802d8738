/*
 * Plays scripts line by line, each line naming a registered step and giving its arguments. Every
 * way in shares one path: a loop skips blank lines and comments, the first word picks the step
 * from the registry, and the rest becomes the `Arguments` for its function. Failures travel up as
 * exceptions that gain the script's name and line. `PlayScript` may start the game and logs a
 * failed step, while `Include` and `PlaySteps` need a started game and let the error through.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace Engine;

namespace Playtest {

namespace {

const Step& FindStep(std::string_view name) {
    if (const Step* step = FindIf(All<Step>(), [&](const Step& each) { return each.Name == name; })) {
        return *step;
    }
    std::string known;
    for (const Step& step : All<Step>()) {
        known += Format("\n  {0} {1}", step.Name, step.Usage);
    }
    throw Error("there is no such step; there are:" + known);
}

// The step is looked up before the game starts, so an unknown name fails first. A line without a
// blank is all name and leaves the arguments empty.
void PlayLine(Game& game, std::string_view line, bool isFirst) {
    const std::string_view name = line.substr(0, line.find(' '));
    const Step& step = FindStep(name);
    if (isFirst && !step.BringsScene) {
        game.Start();
    }
    step.Run(game, Arguments(line.substr(name.size())));
}

/// Hands each step to `play`. An error gains the place of its line.
void ForEachLine(std::istream& script, std::string_view name, const std::function<void(std::string_view)>& play) {
    std::string written;
    for (int number = 1; std::getline(script, written); ++number) {
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            play(line);
        } catch (const std::exception& error) {
            // An error from an included script passes here once for each level, so its message
            // leads from the outer line to the inner one. Skipped lines count in the number too.
            throw Error(Format("{0}:{1}: {2}: {3}", name, number, line, error.what()));
        }
    }
}

std::ifstream OpenScript(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script || std::filesystem::is_directory(file)) {
        throw Error("Cannot read the script " + file.string());
    }
    return script;
}

const Added s_Include(Step{"include", "NAME",
                           [](Game& game, const Arguments& arguments) { Include(game, arguments.Word(0)); }});

} // namespace

// `"a b" 12` gives the words `a b` and `12` with the starts 0 and 6. A quote counts only where a
// word begins, and one left open takes the rest of the text.
Arguments::Arguments(std::string_view text) : m_Text(Trim(text)) {
    for (std::size_t at = 0; (at = m_Text.find_first_not_of(' ', at)) != m_Text.npos;) {
        const bool isQuoted = m_Text[at] == '"';
        const std::size_t first = at + isQuoted;
        const std::size_t end = std::min(m_Text.find(isQuoted ? '"' : ' ', first), m_Text.size());
        m_Starts.push_back(at);
        m_Words.push_back(m_Text.substr(first, end - first));
        at = end + 1;
    }
}

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= Count()) {
        throw Error("the step needs more after its name");
    }
    return m_Words[index];
}

float Arguments::Number(std::size_t index) const {
    if (const std::optional<float> number = ParseFloat(Word(index))) {
        return *number;
    }
    throw Error(Format("expected a number, not {0}", Word(index)));
}

int Arguments::Whole(std::size_t index) const {
    return RoundToInt(Number(index));
}

// The duration is read from all the rest of the line, so nothing may follow it.
float Arguments::Seconds(std::size_t index) const {
    return static_cast<float>(TimeSpan::Parse(From(index)).TotalSeconds());
}

// With `x "b c" d`, index 1 gives `"b c" d`; with `x "b c"` it gives `b c`. A missing word throws
// in `Word`.
std::string Arguments::From(std::size_t index) const {
    return index + 1 >= Count() ? Word(index) : m_Text.substr(m_Starts[index]);
}

int PlayScript(Game& game, std::istream& script, std::string_view name) {
    int steps = 0;
    try {
        ForEachLine(script, name, [&](std::string_view line) {
            PlayLine(game, line, steps == 0);
            // Counted only once the step has returned, so a failed step is left out.
            ++steps;
        });
    } catch (const Error& error) {
        Console::Error(error.what());
    }
    return steps;
}

int PlayScript(Game& game, const std::filesystem::path& file) {
    std::ifstream script = OpenScript(file);
    return PlayScript(game, script, file.string());
}

void Include(Game& game, const std::string& name) {
    const std::filesystem::path sources = std::filesystem::canonical(Content::Folder()).parent_path();
    const std::filesystem::path file = sources / "tests/play/common" / (name + ".steps");
    std::ifstream script = OpenScript(file);
    ForEachLine(script, file.filename().string(), [&](std::string_view line) { PlayLine(game, line, false); });
}

void PlaySteps(Game& game, std::string_view steps, std::string_view name) {
    std::istringstream script{std::string(steps)};
    ForEachLine(script, name, [&](std::string_view line) { PlayLine(game, line, false); });
}

} // namespace Playtest
