#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class BasicDefense;
class UnitCardAbility;
class UnitCardAbilityType;
class UnitDefenseType;
struct UnitStats;

/// The defence for which an ability stands.
struct AbilityToDefenseMap {
    static void Describe(Engine::Class<AbilityToDefenseMap>& type);

    Engine::Ref<UnitCardAbility> Ability;
    Engine::Ref<BasicDefense> Defense;
};

/// Turns a card's defence ability into a defence of its own.
class UnitDefenseTypeFactory final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitDefenseTypeFactory>& type);

    /// For the first defence ability of the row; none if it has none. Throws for an ability that is not mapped.
    std::shared_ptr<UnitDefenseType> GetDefense(const UnitStats& currentStats) const;

private:
    Engine::Ref<UnitCardAbilityType> m_Defense;
    std::vector<AbilityToDefenseMap> m_AbilitiesMapping;
};

} // namespace Dorevi
