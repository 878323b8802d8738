/*
 * Conversions to int pass through TruncateToInt64 and then SaturateToInt, so range and "not a
 * number" are dealt with in one place.
 */
#include "engine/math/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::int64_t TruncateToInt64(double value) {
    // A cast outside the range is undefined, hence the test. "Not a number" fails it too.
    if (std::abs(value) < 0x1p63) {
        return static_cast<std::int64_t>(value);
    }
    return std::isnan(value) ? 0 : value > 0 ? INT64_MAX : INT64_MIN;
}

int SaturateToInt(std::int64_t value) {
    return static_cast<int>(Clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

int TruncateToInt(double value) {
    return SaturateToInt(TruncateToInt64(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float longestStep) {
    if (std::abs(target - current) <= longestStep) {
        return target;
    }
    return target > current ? current + longestStep : current - longestStep;
}

float Repeat(float value, float length) {
    // Floor also lifts negatives: -1 with length 3 gives -1 + 3 = 2. The clamp catches rounding
    // errors at the edges.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For 5 and length 3: Repeat gives 5 of 6, and 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

} // namespace Engine
