#pragma once

#include "battle/attacks/RangedAttacks.h"

namespace Zelkra {
class GameCardRarity;
}

namespace Dorevi {

class UnitTemplateCard;

/// Deals more to one type of unit.
class UnitClassDamageBonus final : public BasicAttack {
public:
    static void Describe(Engine::Class<UnitClassDamageBonus>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    float GetDamageModifier(Battle battleGrid, Unit myself, Unit target, bool preview) const override;

private:
    int m_Bonus = 0; ///< In percent.
    Engine::Ref<UnitType> m_Type;
};

/// An attack that may deal a multiple of its damage to a target that matches any of its filters.
template <class Base>
class ConditionalBonus : public Base {
public:
    static void Describe(Engine::Class<ConditionalBonus>& type);

    bool IsAbility() const override { return true; }
    void SetupAttackFromAbility(const UnitAbilityStats& abilityValues) override;
    /// A preview counts the bonus only if it is certain.
    float GetDamageModifier(Engine::Ref<ICombatStateMachine> battleGrid, Engine::Ref<IUnit> myself,
                            Engine::Ref<IUnit> target, bool preview) const override;

private:
    bool Matches(const IUnit& target) const;

    int m_Bonus = 1;    ///< The factor.
    float m_Chance = 0; ///< From 0 to 1.
    std::vector<Engine::Ref<UnitType>> m_UnitTypes;
    std::vector<Engine::Ref<UnitTemplateCard>> m_SpecificUnits;
    std::vector<Engine::Ref<Fraction>> m_Fractions;
    std::vector<Engine::Ref<Zelkra::GameCardRarity>> m_Rarities;
};

class UnitConditionDamageBonus final : public ConditionalBonus<BasicAttack> {
public:
    static void Describe(Engine::Class<UnitConditionDamageBonus>& type);
};

class UnitConditionBonusRangedAttack final : public ConditionalBonus<RangedAttack> {
public:
    static void Describe(Engine::Class<UnitConditionBonusRangedAttack>& type);
};

} // namespace Dorevi
