/*
 * Draws a weighted index from a list of probabilities, and provides a random generator that can be
 * seeded.
 */
#include "framework/core/Randomization.h"

using namespace Engine;

namespace Zelkra {

std::size_t ProbabilityItemSelector::SelectIndex(const std::vector<double>& probabilities) {
    const double sum = RoundTo(std::accumulate(probabilities.begin(), probabilities.end(), 0.0), 2);
    // In single precision, 0.99 and 1.01 are a little nearer to 1 than 0.01.
    if (!(std::abs(static_cast<float>(sum) - 1.0f) <= 0.01)) {
        throw ArgumentError("Sum of Probabilities isn`t 1");
    }
    // With 0.2, 0.3 and 0.5, a draw of 0.4 passes over the first, leaving 0.2, which the second
    // covers: index 1.
    const float draw = Random::Fraction();
    double passed = 0;
    for (std::size_t index = 0; index < probabilities.size(); ++index) {
        if (probabilities[index] >= draw - passed) {
            return index;
        }
        passed += probabilities[index];
    }
    // Reached when the sum falls short of the draw, such as 0.99 against 0.995; the pick is then
    // even.
    return Random::Range(0, CountOf(probabilities));
}

SeedRandom::SeedRandom(std::optional<int> seed) : m_Random(seed ? RandomSource(*seed) : Random::NewSource()) {}

float SeedRandom::Value() {
    // The largest integers round up to 2147483648 as floats, which is how 1 can occur.
    return static_cast<float>(m_Random.Range(0, INT32_MAX)) / 2147483648.0f;
}

} // namespace Zelkra
