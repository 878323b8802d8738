#pragma once

#include <cstdint>
#include <numbers>

// The arithmetic that rules are built from. Conversions to a whole number saturate, and give 0 for "not a number".

namespace Engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegreesToRadians = Pi / 180.0f;
constexpr float RadiansToDegrees = 180.0f / Pi;

/// To the nearest whole number, halves to the even one.
int RoundToInt(double value);
/// To that many decimals, halves to the even digit.
double RoundTo(double value, int decimals);
/// Drops the fraction, toward zero.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(std::int64_t value);

/// Unlike `std::clamp` it accepts reversed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T lowest, T highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float share) {
    return from + (to - from) * share;
}
template <class T>
constexpr T Lerp(T from, T to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}
/// Where `value` lies between the bounds, from 0 to 1; 0 for equal bounds.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float longestStep);
/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back again.
float PingPong(float value, float length);

} // namespace Engine
