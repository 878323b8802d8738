#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace Engine {

/// A smooth function through key points, level beyond its ends.
///
/// Content writes a list of keys, each `[time, value]` (joined by straight lines) or `[time, value, slope in, slope
/// out]`; or one number for a constant.
struct Curve {
    struct Key {
        float Time = 0, Value = 0, InSlope = 0, OutSlope = 0;
    };

    std::vector<Key> Keys; ///< By ascending time.

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

/// Colours blended along 0..1. Content writes a list of `[time, colour]`, of evenly spread colours, or one colour.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    std::vector<Key> Keys; ///< By ascending time.

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

} // namespace Engine
