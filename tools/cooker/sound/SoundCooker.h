#pragma once

#include "cooker/Files.h"
#include "cooker/Problems.h"

namespace Cooker {

/// Synthesises the recipes below content/sounds/ that changed, and writes sounds/ and sounds.json.
void CookSounds(const Folders& folders, Problems& problems);

} // namespace Cooker
