#pragma once

#include "engine/core/DateTime.h"

#include <optional>

namespace Engine {

/// What the functions of `Time` read. Only the runtime moves it.
struct Clock {
    static Clock& Current();

    void Advance(TimeSpan elapsed);

    TimeSpan Real;
    TimeSpan Game;
    std::int64_t Frame = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    std::optional<DateTime> VirtualStart;
    TimeSpan Skipped; ///< How far the wall clock has been moved by hand.
};

} // namespace Engine
