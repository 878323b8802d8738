#pragma once

#include <string>

// What the gallery looks for in each view, beyond the sizes of its texts and its buttons.

namespace Playtest {

/// Every term then reads in the pseudo-language, which shows the texts that come from no term and those that no
/// longer fit once a language is a third longer.
void UsePseudoLanguage();
/// In the pseudo-language: every visible word that comes from no term, unless its label calls it a name or a fixed
/// text.
void FindUntranslated(const std::string& view);
/// Every visible text drawn beyond the panel that holds it.
void FindSpills(const std::string& view);

} // namespace Playtest
