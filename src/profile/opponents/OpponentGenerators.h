#pragma once

#include "profile/heroes/CardsPlayerHero.h"
#include "profile/opponents/PowerCalculators.h"
#include "roster/cards/UnitCard.h"

// The blocks from which an opponent is made. None keeps anything between calls.

namespace Dorevi {

class HeroSpell;
struct RankProgressDefinition;

/// One generated stack.
struct UnitSlotSetup {
    Engine::Ref<UnitCard> Card;
    int Count = 0;
    int UnitLevel = 0;
};

class IOpponentArmyGenerator {
public:
    virtual ~IOpponentArmyGenerator() = default;

    /// For the arena: the power follows from the player's trophies within the rank.
    virtual std::vector<UnitSlotSetup>
    GetOpponentArmy(const RankProgressDefinition& rankDefinition, int baseScore, int slotCount,
                    const std::vector<Engine::Ref<UnitCard>>& availableCards) const = 0;
    /// Each candidate fills one slot at most. A slot too small for any stays empty, but the army has at least one
    /// creature. Throws without candidates.
    virtual std::vector<UnitSlotSetup> GetOpponentArmy(float armyPower, int slotCount,
                                                       std::vector<LevelUnitCard> availableCards,
                                                       float slotVariance) const = 0;
    /// Rarer cards come at lower levels.
    virtual int GetUnitLevel(int baseLevel, const UnitCard& unit) const = 0;
};

class OpponentArmyGenerator final : public virtual IOpponentArmyGenerator {
public:
    OpponentArmyGenerator(float slotVariance, std::shared_ptr<IOpponentArmyPowerCalculator> armyPowerCalculator,
                          std::shared_ptr<IUnitPowerCalculator> unitPowerCalculator,
                          std::shared_ptr<IUnitSlotDistributionCalculator> slotDistributionCalculator);

    std::vector<UnitSlotSetup> GetOpponentArmy(const RankProgressDefinition& rankDefinition, int baseScore,
                                               int slotCount,
                                               const std::vector<Engine::Ref<UnitCard>>& availableCards) const override;
    std::vector<UnitSlotSetup> GetOpponentArmy(float armyPower, int slotCount,
                                               std::vector<LevelUnitCard> availableCards,
                                               float slotVariance) const override;
    int GetUnitLevel(int baseLevel, const UnitCard& unit) const override;

private:
    std::vector<UnitSlotSetup> GenerateSlots(std::vector<float> slotValues,
                                             std::vector<LevelUnitCard> candidates) const;

    float m_SlotVariance;
    std::shared_ptr<IOpponentArmyPowerCalculator> m_ArmyPowerCalculator;
    std::shared_ptr<IUnitPowerCalculator> m_UnitPowerCalculator;
    std::shared_ptr<IUnitSlotDistributionCalculator> m_SlotDistributionCalculator;
};

class IOpponentHeroGenerator {
public:
    virtual ~IOpponentHeroGenerator() = default;

    /// Any of the candidates, with the points of that level spread at random within its caps. Throws without one.
    virtual std::shared_ptr<CardsPlayerHero> GenerateHero(const std::vector<Engine::Ref<Hero>>& candidates,
                                                          int atLevel) const = 0;
};

class OpponentHeroGenerator final : public virtual IOpponentHeroGenerator {
public:
    OpponentHeroGenerator(std::shared_ptr<IRandom> random, int statsGainedPerLevel)
        : m_Random(std::move(random)), m_StatsGainedPerLevel(statsGainedPerLevel) {}

    std::shared_ptr<CardsPlayerHero> GenerateHero(const std::vector<Engine::Ref<Hero>>& candidates,
                                                  int atLevel) const override;

private:
    /// False if it finds no stat below its cap.
    bool SpendPoint(CardsPlayerHero& hero) const;

    std::shared_ptr<IRandom> m_Random;
    int m_StatsGainedPerLevel;
};

class IOpponentSpellBookGenerator {
public:
    virtual ~IOpponentSpellBookGenerator() = default;

    /// All of the spells, each at a level from `levelFrom` up to, but without, `levelTo`.
    virtual SpellBook GenerateSpellbook(const std::vector<Engine::Ref<HeroSpell>>& spellsToChose, int levelFrom,
                                        int levelTo) const = 0;
};

class OpponentSpellBookGenerator final : public virtual IOpponentSpellBookGenerator {
public:
    explicit OpponentSpellBookGenerator(std::shared_ptr<IRandom> random) : m_Random(std::move(random)) {}

    SpellBook GenerateSpellbook(const std::vector<Engine::Ref<HeroSpell>>& spellsToChose, int levelFrom,
                                int levelTo) const override;

private:
    std::shared_ptr<IRandom> m_Random;
};

} // namespace Dorevi
