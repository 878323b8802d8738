/*
 * Finds the two keys around a time and blends their values, by a cubic for curves and in a
 * straight line for colours. Both Evaluate methods deal with an empty list themselves, because
 * Sample reads the first or last key.
 */
#include "engine/math/Curve.h"

#include "engine/math/Numbers.h"

#include <algorithm>

namespace Engine {
namespace {

/// The value at `time`: that of an end key beyond the ends, or else what `blend` makes of the two keys around it.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // Finds the first key later than the time, so the two keys blended never share a time. With
    // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).Value;
    }
    return blend(next[-1], *next, InverseLerp(next[-1].Time, next->Time, time));
}

} // namespace

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = fromTime == toTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, 0, slope}, {toTime, toValue, slope, 0}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    // The slopes stay 0, which makes the curve level at both ends.
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    const auto hermite = [](const Key& from, const Key& to, float t) {
        const float rest = 1 - t;
        // The slopes' share of the cubic, 0 at both keys. For Linear from (0, 0) to (2, 4) at t =
        // 0.25, the smooth part gives 0.625 and this adds 0.375, which makes 1, on the straight
        // line.
        const float bend = (to.Time - from.Time) * t * rest * (from.OutSlope * rest - to.InSlope * t);
        return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
    };
    return Keys.empty() ? 0 : Sample(Keys, time, hermite);
}

Color Gradient::Evaluate(float time) const {
    const auto straight = [](const Key& from, const Key& to, float t) { return Lerp(from.Value, to.Value, t); };
    return Keys.empty() ? Color::White() : Sample(Keys, time, straight);
}

} // namespace Engine
