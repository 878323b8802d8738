#pragma once

/// The player's choice of language. It is kept apart from the settings, because the loading screen needs it first.
namespace Dorevi::StoredLanguage {

/// Switches to the language that was last remembered, if there is one.
void Restore();
/// The current one.
void Remember();

} // namespace Dorevi::StoredLanguage
