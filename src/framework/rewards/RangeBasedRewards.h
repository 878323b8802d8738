#pragma once

#include "framework/currencies/CurrencyChange.h"

namespace Zelkra {

struct RangeRewardDefinition {
    static void Describe(Engine::Class<RangeRewardDefinition>& type);

    float RangeStart = 0;
    float RangeEnd = 0; ///< Included.
    GameCurrencyRewards Rewards;
};

/// Currency rewards by a measure such as a score.
class RangeBasedRewards final : public Engine::Asset {
public:
    static void Describe(Engine::Class<RangeBasedRewards>& type);

    const std::vector<RangeRewardDefinition>& Ranges() const { return m_RangeRewards; }
    /// Those of the first range that holds the value; no rewards if none does.
    GameCurrencyRewards GetRewardsInRange(float value) const;

private:
    std::vector<RangeRewardDefinition> m_RangeRewards;
};

} // namespace Zelkra
