#pragma once

#include "engine/core/Error.h"

namespace Dorevi {

/// A map's scene is not what a map needs.
class MapLoadingException : public Engine::Error {
public:
    using Error::Error;
};

} // namespace Dorevi
