#pragma once

#include "engine/data/Value.h"

namespace Engine {

/// Reads one of the JSON files in which the cooker lists what it made. Null if the art has not been cooked.
Value ReadCookedIndex(std::string_view fileName);

} // namespace Engine
