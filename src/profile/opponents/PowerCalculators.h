#pragma once

#include "battle/brains/IPowerCalculatorService.h"

namespace Dorevi {

class UnitCard;

/// The tuning of power scores and of generated armies.
class ArmyGeneratorSetup final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ArmyGeneratorSetup>& type);

    float SlotVariance = 0.3f; ///< By what share a slot's power may differ from an even split.
    /// The curve from trophies to army power, both from 0 to 1 across a rank.
    Engine::Vector2 BezierP0{0, 0}, BezierP1{0.75f, 0.3f}, BezierP2{1, 1};
    float AttackDefenseCoefficient = 0.01f; ///< The share of power that a point of attack or defence adds.
    float SpeedCoefficient = 0.05f;         ///< The same for a point of movement.
    float RangedUnitCoefficient = 0.25f;
    float FlyingUnitCoefficient = 1;
};

class IRandom {
public:
    virtual ~IRandom() = default;

    /// Without `to`, unless the two are equal.
    virtual int Range(int from, int to) = 0;
    /// With both bounds.
    virtual float Range(float from, float to) = 0;
};

class EngineRandom final : public virtual IRandom {
public:
    int Range(int from, int to) override { return Engine::Random::Range(from, to); }
    float Range(float from, float to) override { return Engine::Random::Range(from, to); }
};

class IUnitPowerCalculator {
public:
    virtual ~IUnitPowerCalculator() = default;

    /// Of one creature, from health, damage, attack and defence alone.
    virtual float CalculateBasePower(const UnitCard& card, int level) const = 0;
    /// Of one creature.
    virtual float Calculate(const UnitCard& card, int level) const = 0;
    /// Of a stack: about its size times the root of one creature's power.
    virtual float Calculate(const UnitCard& card, int level, int stackCount) const = 0;
};

class StatBasedPowerCalculator final : public virtual IUnitPowerCalculator {
public:
    StatBasedPowerCalculator(float attackDefenseCoefficient, float speedParameter, float rangedParameter,
                             float flyingParameter);
    explicit StatBasedPowerCalculator(const ArmyGeneratorSetup& setup);

    float CalculateBasePower(const UnitCard& card, int level) const override;
    float Calculate(const UnitCard& card, int level) const override;
    float Calculate(const UnitCard& card, int level, int stackCount) const override;

private:
    float m_AttackDefenseCoefficient;
    float m_SpeedParameter;
    float m_RangedParameter;
    float m_FlyingParameter;
};

class IOpponentArmyPowerCalculator {
public:
    virtual ~IOpponentArmyPowerCalculator() = default;

    /// The power of the army that a player with that score meets. Each range is (lowest, highest).
    virtual float Calculate(Engine::Vector2 scoreRange, Engine::Vector2 oponenetPowerRange, int playerScore) const = 0;
};

/// Follows a quadratic curve across the rank. For a score outside it, the nearer end counts.
class BezierCurveOpponentArmyCalculator final : public virtual IOpponentArmyPowerCalculator {
public:
    BezierCurveOpponentArmyCalculator(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2)
        : m_P0(p0), m_P1(p1), m_P2(p2) {}

    float Calculate(Engine::Vector2 scoreRange, Engine::Vector2 oponenetPowerRange, int playerScore) const override;
    /// The curve's parameter at which its x is `share`.
    float CurveCalculation(float share) const;
    /// The curve's y at that parameter.
    float CalculateOpponentRelative(float t) const;

private:
    Engine::Vector2 m_P0, m_P1, m_P2;
};

class IUnitSlotDistributionCalculator {
public:
    virtual ~IUnitSlotDistributionCalculator() = default;

    /// A power for each slot, within `variance` of an even split.
    virtual std::vector<float> Calculate(int slotCount, float armyPower, float variance) const = 0;
    /// How many creatures of that power make a stack of that power.
    virtual int CalculateUnitCount(float slotValue, float unitValue) const = 0;
};

class UnitSlotDistributionCalculator final : public virtual IUnitSlotDistributionCalculator {
public:
    explicit UnitSlotDistributionCalculator(std::shared_ptr<IRandom> random) : m_Random(std::move(random)) {}

    std::vector<float> Calculate(int slotCount, float armyPower, float variance) const override;
    int CalculateUnitCount(float slotValue, float unitValue) const override;

private:
    std::shared_ptr<IRandom> m_Random;
};

/// Scores units, armies and spell books by their cards. A template without a card scores 0.
class CardPowerScores final : public Engine::Object, public virtual IPowerCalculatorService {
public:
    explicit CardPowerScores(const ArmyGeneratorSetup& setup) : m_UnitPower(setup) {}

    const IUnitPowerCalculator& UnitPower() const { return m_UnitPower; }

    float ComputeUnitScore(const IUnitTemplate& unit, int level) const override;
    float ComputeHeroArmyScore(const IPlayerHero& hero) const override;
    float ComputeHeroSpellBookScore(const IPlayerHero& hero) const override;

private:
    StatBasedPowerCalculator m_UnitPower;
};

} // namespace Dorevi
