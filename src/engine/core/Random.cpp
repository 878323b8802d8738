/*
 * Draws repeatable random numbers from a 64-bit state. One root seed starts three separate
 * streams, for shared draws, for new sources and for looks, so drawing from one never shifts
 * another. The free functions use a single static set of them, which runs from seed 0 until Seed
 * replaces it.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {
namespace {

struct Generators {
    explicit Generators(RandomSource root) : Shared(root.NextBits()), Seeds(root.NextBits()), Looks(root.NextBits()) {}

    // Members are initialised in this order, each from the root's next number, so reordering them
    // changes what a seed yields.
    RandomSource Shared;
    RandomSource Seeds;
    RandomSource Looks;
};

Generators& Current() {
    static Generators generators{RandomSource(0)};
    return generators;
}

} // namespace

std::uint64_t RandomSource::NextBits() {
    // SplitMix64.
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int from, int to) {
    if (from == to) {
        return from;
    }
    // The 64-bit span cannot overflow as an int would. Range(5, 2) has span -3 and gives 5, 4 or
    // 3.
    const std::int64_t span = std::int64_t{to} - from;
    const auto steps = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float RandomSource::Range(float from, float to) {
    constexpr float Highest = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the share can reach 1; the clamp below catches rounding
    // past a bound.
    const float share = static_cast<float>(NextBits() >> 40) / Highest;
    return std::clamp(from + (to - from) * share, std::min(from, to), std::max(from, to));
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

void Random::Seed(std::uint64_t seed) {
    Current() = Generators(RandomSource(seed));
}

int Random::Range(int from, int to) {
    return Current().Shared.Range(from, to);
}

float Random::Range(float from, float to) {
    return Current().Shared.Range(from, to);
}

float Random::Fraction() {
    return Range(0.0f, 1.0f);
}

RandomSource Random::NewSource() {
    return RandomSource(Current().Seeds.NextBits());
}

RandomSource& Random::Cosmetic() {
    return Current().Looks;
}

} // namespace Engine
