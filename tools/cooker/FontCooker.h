#pragma once

#include "cooker/Files.h"

namespace Cooker {

/// Leaves each font in fonts/, as NAME.ttf and, with the distance fields of its common characters, NAME.fields. The
/// game makes the fields of other characters when it meets them.
void CookFonts(const Folders& folders);

} // namespace Cooker
