#pragma once

#include "framework/cards/GameCard.h"

namespace Dorevi {

class IUnitTemplate;

struct HealingTime {
    static void Describe(Engine::Class<HealingTime>& type);

    Engine::Ref<Zelkra::GameCardRarity> Ratiry;
    Engine::TimeSpan Time;
};

struct HealingCost {
    static void Describe(Engine::Class<HealingCost>& type);

    Engine::Ref<Zelkra::GameCardRarity> Ratiry;
    float HealCost = 0;
};

/// What it takes to bring one fallen creature back, by its rarity. A rarity without a row is an error.
class UnitConfigurations final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitConfigurations>& type);

    /// In whole seconds.
    int GetHealTime(const IUnitTemplate& unit) const;
    /// In gold, for those who will not wait.
    float GetHealCost(const IUnitTemplate& unit) const;

    std::vector<HealingTime> HealingTimes;
    std::vector<HealingCost> HealingCosts;
};

} // namespace Dorevi
