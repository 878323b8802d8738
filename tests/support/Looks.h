#pragma once

#include "engine/math/Vectors.h"

#include <gmock/gmock.h>

/// Whether a drawn pixel has that colour, but for rounding.
MATCHER_P(Looks, wanted, "looks " + wanted.ToHex()) {
    *result_listener << "is " << arg.ToHex();
    return glm::length(Engine::Vector3(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b)) < 0.02f;
}
