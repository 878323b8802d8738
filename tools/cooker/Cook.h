#pragma once

#include "cooker/Files.h"
#include "cooker/Problems.h"

namespace Cooker {

/// Brings the sprites, fonts and sounds in the output folder up to date. Returns at once if no source has changed.
void Cook(const Folders& folders, Problems& problems);

} // namespace Cooker
