#pragma once

#include <string_view>

/// The player's choice of language. It is kept apart from the settings, because the loading screen needs it first.
namespace Dorevi::StoredLanguage {

/// Switches to the language that was last remembered. On a first start there is none: the game takes the language of
/// the system's locale if it has it, by the same fallback as `Switch`, and English otherwise, and remembers that.
void Restore();
/// The current one.
void Remember();
/// Switches to that language, given by code or name, or else to the same without its region ("de" for "de_AT", "de-CH"
/// or "Deutsch (Schweiz)"). Does nothing, and returns false, for one that the game has in neither form.
bool Switch(std::string_view language);

} // namespace Dorevi::StoredLanguage
