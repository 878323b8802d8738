#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class BasicAttack;
class UnitAttackType;
class UnitCard;
class UnitCardAbility;
class UnitCardAbilityType;
class UnitType;
class UnitsCalculations;
struct UnitAbilityStats;
struct UnitStats;

/// The attacks for which an ability stands.
struct AbilityToAttackMap {
    static void Describe(Engine::Class<AbilityToAttackMap>& type);

    Engine::Ref<UnitCardAbility> Ability;
    Engine::Ref<BasicAttack> MelleAttack;
    Engine::Ref<BasicAttack> RangedAttack;
};

/// Turns a card's attack ability into an attack of its own.
class UnitAttackTypeFactory final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitAttackTypeFactory>& type);

    /// For the first attack ability of the row; none if it has none. Throws for an ability that is not mapped.
    std::shared_ptr<UnitAttackType> GetAttack(const UnitCard& card, const UnitStats& currentStats) const;

private:
    std::shared_ptr<BasicAttack> GetAttack(const UnitCard& card, const UnitAbilityStats& attackAbility) const;
    Engine::Ref<BasicAttack> GetAttackFromMap(const UnitCard& card, const AbilityToAttackMap& mapping) const;

    Engine::Ref<UnitCardAbilityType> m_AttackAbilityType;
    Engine::Ref<UnitType> m_RangedType;
    Engine::Ref<UnitCardAbility> m_NoRetaliationAbility; ///< Counts only beside another attack ability.
    Engine::Ref<UnitsCalculations> m_BattleCalculations;
    std::vector<AbilityToAttackMap> m_AbilitiesMapping;
};

} // namespace Dorevi
