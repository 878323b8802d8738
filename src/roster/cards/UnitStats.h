#pragma once

#include "framework/cards/GameCard.h"
#include "roster/cards/UnitAbility.h"

namespace Dorevi {

/// The numbers of a kind of creature at one card level. A unit in battle works on a copy.
struct UnitStats : Zelkra::GameCardLevelAtributes {
    static void Describe(Engine::Class<UnitStats>& type);

    float Health = 0; ///< Of one creature.
    int Movement = 0; ///< Points per round; also the initiative.
    float Attack = 0;
    float Defense = 0;
    Engine::Vector2 Damage;     ///< The least and the most that one creature deals.
    int AttackRange = 0;        ///< In cells: 1 for melee; for a shooter, how far it deals full damage.
    int ActionPoints = 1;       ///< Attacks per round.
    int DefensePoints = 1;      ///< Retaliations per round.
    float PowerModificator = 0; ///< If above 0, a factor on the card's power score.
    std::vector<UnitAbilityStats> Abilities;

    /// The first ability of that type, or none.
    const UnitAbilityStats* GetAbility(const Engine::Ref<UnitCardAbilityType>& type) const;
    /// Whether every entry of `Abilities` names an ability. Logs an error if not.
    bool CheckAbilities() const;
};

} // namespace Dorevi
