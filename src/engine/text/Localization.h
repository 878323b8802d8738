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
/// The term's text with its "{0}", "{1}" and so on filled in.
template <class... Arguments>
std::string Format(std::string_view term, const Arguments&... arguments) {
    return Engine::Format(Get(term), arguments...);
}

/// For a `CheckContent`: adds a problem unless the term is empty or known.
void CheckTerm(std::string_view term, std::vector<std::string>& problems);
/// The mistakes of the tables themselves, as "file:line: what was expected": a term that is defined twice, that a
/// language lacks, whose placeholders differ from the English ones, or with a character that the fonts lack.
std::vector<std::string> CheckTables();

} // namespace Engine::Localization
