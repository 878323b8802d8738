#pragma once

#include "framework/cards/GameCard.h"

namespace Zelkra {

/// The step from a card's level to the next.
struct CardUpgradeDetails {
    int CardsNeededForNextLevel = 0; ///< The total that must have been collected.
    int UpgradeCost = 0;
    int MaxLevel = 0;
};

/// The rules of upgrading.
class IGameCardCalculations {
public:
    virtual ~IGameCardCalculations() = default;

    virtual int GetCardsNeededForLevel(const IGameCard& card, int cardLevel) const = 0;
    virtual int GetCardUpgradeCost(const IGameCard& card, int cardLevel) const = 0;
    virtual int GetCardMaxLevel(const IGameCard& card) const = 0;

    CardUpgradeDetails GetNextLevelUpgradeDetails(const IGameCard& card, int currentLevel) const;
};

/// What it takes to reach one level.
struct LevelUpgradeDetails {
    static void Describe(Engine::Class<LevelUpgradeDetails>& type);

    int Count = 0; ///< The total of cards collected.
    int Cost = 0;
};

struct RarityUpgradeDetails {
    static void Describe(Engine::Class<RarityUpgradeDetails>& type);

    /// The nearest row, for a level that has none.
    const LevelUpgradeDetails& GetLevelDetails(int level) const;
    /// The caption of the row at that position.
    static std::string GetLabel(int index);

    Engine::Ref<GameCardRarity> Rarity;
    int MaxLevel = 0;
    std::vector<LevelUpgradeDetails> LevelDetails; ///< From level 2 on.
};

/// The rules of upgrading as a table by rarity. Asking for a card whose rarity it lacks is an error.
class CardsUgradeDetails final : public Engine::Asset, public virtual IGameCardCalculations {
public:
    static void Describe(Engine::Class<CardsUgradeDetails>& type);

    int GetCardsNeededForLevel(const IGameCard& card, int cardLevel) const override;
    int GetCardUpgradeCost(const IGameCard& card, int cardLevel) const override;
    int GetCardMaxLevel(const IGameCard& card) const override;

    /// The first entry for the card's rarity, or none.
    const RarityUpgradeDetails* FindRarity(const IGameCard& card) const;

    std::vector<RarityUpgradeDetails> RarityUpgrades;

private:
    const RarityUpgradeDetails& RarityOf(const IGameCard& card) const;
};

} // namespace Zelkra
