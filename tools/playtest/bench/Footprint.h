#pragma once

#include "engine/app/Runtime.h"

namespace Playtest {

/// What a program costs, seen from outside its process.
struct Footprint {
    double LaunchMs = 0;   ///< The median of several launches.
    double ResidentMb = 0; ///< The most that it ever held.
};

struct Footprints {
    Footprint Game; ///< A returning player's launch until the hub takes taps, and a visit to every screen.
    Footprint BareWindow;
};

/// Both offscreen, or both in a window on the display.
Footprints MeasureFootprints(const Engine::LaunchOptions& options, bool onDisplay);

} // namespace Playtest
