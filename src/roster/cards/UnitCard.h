#pragma once

#include "framework/cards/CardInstance.h"
#include "roster/cards/UnitAbility.h"
#include "roster/cards/UnitStats.h"

namespace Dorevi {

class Fraction;
class UnitType;

/// What each level adds to a unit's numbers.
struct UnitGrowth {
    static void Describe(Engine::Class<UnitGrowth>& type);

    int Levels = 0;    ///< How many rows to make; none where the card lists its own.
    float Health = 0;  ///< A share of the first level's.
    float Damage = 0;  ///< A share of the first level's.
    float Attack = 0;  ///< In points.
    float Defense = 0; ///< In points.
};

/// An ability that a unit has from a level on, until a later step for the same ability replaces it.
struct UnitAbilityStep : UnitAbilityStats {
    static void Describe(Engine::Class<UnitAbilityStep>& type);

    int From = 1;
};

/// One kind of creature. Content gives the first level and its growth, from which the rows are made on loading.
class UnitCard final : public Zelkra::GameCard<UnitStats> {
public:
    static void Describe(Engine::Class<UnitCard>& type);

    void WhenLoaded() override;

    /// Its `Type`: melee, ranged or flying.
    Engine::Ref<Dorevi::UnitType> UnitType() const;

    Engine::Ref<Dorevi::Fraction> Fraction;

private:
    UnitStats GrowTo(int level) const;

    UnitStats m_Stats; ///< At level 1.
    UnitGrowth m_Growth;
    std::vector<UnitAbilityStep> m_Abilities;
};

/// A unit card with what the player has of it.
class DoreviUnitCard final : public Zelkra::CardInstance<UnitCard> {
public:
    std::vector<UnitAbilityStats> GetCurrentAbilities() const { return CurrentAtributes().Abilities; }
    /// What it gains or improves up to its highest level, in the order of levels.
    std::vector<LockedAbility> GetFutureAbilities() const;
};

/// A candidate for a generated army.
struct LevelUnitCard {
    Engine::Ref<UnitCard> Card;
    int CardLevel = 0;
};

} // namespace Dorevi
