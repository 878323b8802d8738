#pragma once

#include <cstdint>

namespace Engine {

/// A random generator whose numbers depend on its seed alone, on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t NextBits();
    /// From `from` up to, but without, `to`; `from` when the two are equal. Reversed bounds count downwards.
    int Range(int from, int to);
    /// Between the bounds, both included, in either order.
    float Range(float from, float to);
    /// From 0 up to, but without, 1.
    double NextDouble();

private:
    std::uint64_t m_State;
};

/// The game's one shared generator.
namespace Random {

void Seed(std::uint64_t seed);

/// From `from` up to, but without, `to`; `from` when the two are equal.
int Range(int from, int to);
/// Between the bounds, both included, in either order.
float Range(float from, float to);
/// From 0 to 1, both included.
float Fraction();

/// A generator of its own for whoever wants one. It follows from the seed, and takes no number from the shared one.
RandomSource NewSource();
/// For particles, shakes and other looks, which must not change what the rules draw.
RandomSource& Cosmetic();

} // namespace Random

} // namespace Engine
