#pragma once

#include "engine/Engine.h"

// Weighted choices. The even ones are in extensions/ListExtensions.h.

namespace Zelkra {

template <class T>
struct ProbabilityItem {
    T Value{};
    double Probability = 0; ///< A fraction of 1, not a percentage.

    static void Describe(Engine::Class<ProbabilityItem>& type) {
        type.Field("Value", &ProbabilityItem::Value).Field("Probability", &ProbabilityItem::Probability);
    }
};

namespace ProbabilityItemSelector {

/// Draws a position. Throws an `ArgumentError` unless the probabilities, rounded, sum to 0.99, 1 or 1.01.
std::size_t SelectIndex(const std::vector<double>& probabilities);

template <class T>
ProbabilityItem<T> Select(const std::vector<ProbabilityItem<T>>& items) {
    std::vector<double> probabilities;
    for (const ProbabilityItem<T>& item : items) {
        probabilities.push_back(item.Probability);
    }
    return items[SelectIndex(probabilities)];
}

} // namespace ProbabilityItemSelector

/// A generator of one's own, which repeats itself if it is given a seed.
class SeedRandom {
public:
    explicit SeedRandom(std::optional<int> seed = {});

    /// From 0 to 1, both included.
    float Value();
    /// Without `to`.
    int Range(int from, int to) { return m_Random.Range(from, to); }
    float Range(float from, float to) { return from + (to - from) * Value(); }

private:
    Engine::RandomSource m_Random;
};

} // namespace Zelkra
