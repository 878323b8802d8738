#pragma once

#include "playtest/Game.h"

#include <iosfwd>

namespace Playtest {

/// The words of a step after its name. Double quotes keep blanks within a word.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::size_t Count() const { return m_Words.size(); }
    // These throw if it is missing or malformed.
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    int Whole(std::size_t index) const;
    /// Written as "2s" or "250ms".
    float Seconds(std::size_t index) const;
    /// That word and all after it, as they were written; a single word loses its quotes.
    std::string From(std::size_t index) const;

private:
    std::vector<std::string> m_Words;
    std::vector<std::size_t> m_Starts;
    std::string m_Text;
};

/// Plays a script in a game that has no scene yet. The first step that fails logs an error and ends it.
/// Gives the number of steps that were carried out.
int PlayScript(Game& game, std::istream& script, std::string_view name);
/// Throws if the file cannot be read.
int PlayScript(Game& game, const std::filesystem::path& file);
/// Plays `tests/play/common/NAME.steps` in a game that has started. Throws at the first step that fails.
void Include(Game& game, const std::string& name);
/// Plays steps, one a line, in a game that has started. Throws at the first step that fails.
void PlaySteps(Game& game, std::string_view steps, std::string_view name);

} // namespace Playtest
