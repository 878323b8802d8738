#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

/// The texts that players read, by term and language.
///
/// Every file of `content/text/<language>/` adds to that language's table, and nested maps give terms such as
/// "Button/Pay". A term that a language lacks is taken from English.
namespace Engine::Localization {

constexpr std::string_view DefaultLanguage = "en";

/// After the language has changed and every `Text` has followed it.
inline StaticEvent<> OnLanguageChanged;

/// The codes of the languages that have a table, English first.
std::vector<std::string> Languages();
/// What a language calls itself: its term "Language/Name", or else its code.
std::string LanguageName(std::string_view language);
const std::string& Language();
/// Takes a code or a name. Does nothing, and returns false, for one that has no table.
bool SetLanguage(std::string_view language);

bool Has(std::string_view term);
/// None for an unknown term.
std::optional<std::string> Find(std::string_view term);
/// An unknown term is logged as an error and stands for itself.
std::string Get(std::string_view term);
/// How the present language writes numbers: its terms "Language/DecimalMark", "Language/GroupMark" and
/// "Language/Percent".
NumberMarks Marks();
/// The term's text with its "{0}", "{1}" and so on filled in, numbers written as the language writes them: a whole
/// number without a style has its thousands marked ("12.500" in German).
template <class... Arguments>
std::string Format(std::string_view term, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(Get(term), list, Marks());
}
/// As `Format`, for a text that is already in the player's language, or one that holds no words, as "{0}/{1}".
template <class... Arguments>
std::string FormatText(std::string_view text, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(text, list, Marks());
}
/// A number by itself, as the language writes it, in one of the styles of `Engine::Format`: "4,0 %" in German for
/// 0.04 in "P1", "25.000" for 25000 without a style.
std::string Number(const FormatArgument& number, std::string_view style = {});

/// A language for finding what is not translated: every term's text is the English one, visibly changed, a third
/// longer and within marks, so that a text that comes from no term can be told by its look. A restart keeps it.
void SetPseudo(bool pseudo);
bool IsPseudo();
/// Whether every word of a text, as players read it, lies within the marks of a term of the pseudo-language.
/// Digits, signs, blanks and the units of a countdown or a count ("1h 5m", "3x") need none.
bool IsMarkedAsTerm(std::string_view plain);
/// What the pseudo-language makes of a text.
std::string Pseudo(std::string_view text);

/// For a `CheckContent`: adds a problem unless the term is empty or known.
void CheckTerm(std::string_view term, std::vector<std::string>& problems);
/// The mistakes of the tables themselves, as "file:line: what was expected": a term that is defined twice, that a
/// language lacks, whose placeholders differ from the English ones, or with a character that the fonts lack.
std::vector<std::string> CheckTables();

} // namespace Engine::Localization
