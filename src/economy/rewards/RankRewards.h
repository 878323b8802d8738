#pragma once

#include "economy/rewards/RewardAmounts.h"

namespace Dorevi {

struct CardPropability {
    static void Describe(Engine::Class<CardPropability>& type);

    Engine::Ref<Zelkra::GameCardRarity> Rarity;
    float Value = 0; ///< Copies of one card: the whole part is sure, and the fraction is the chance of one more.
    CardRewardType CardType = CardRewardType::Random;
};

struct CurrencyRange {
    static void Describe(Engine::Class<CurrencyRange>& type);

    Engine::Ref<Zelkra::GameCurrency> Currency;
    Engine::Vector2Int Range{}; ///< From x up to, but without, y.
};

/// What a chest holds at one arena rank.
struct RankRewardsDefinition {
    static void Describe(Engine::Class<RankRewardsDefinition>& type);

    /// These two read the first such row, and give zero without one.
    float GetCardRarityPropabilityValue(Engine::Ref<Zelkra::GameCardRarity> rarity) const;
    Engine::Vector2Int GetCurrencyRangeValue(Engine::Ref<Zelkra::GameCurrency> currency) const;

    int Rank = 0;
    std::vector<CardPropability> CardRarityRewards;
    std::vector<CurrencyRange> CurrencyRewards;
};

struct RankRewardsDefinitions {
    static void Describe(Engine::Class<RankRewardsDefinitions>& type);

    /// A rank without an entry gets the first one below rank 5, and the last from there on. Throws if there are none.
    const RankRewardsDefinition& GetRankRewards(int rank) const;

    std::vector<RankRewardsDefinition> RankRewards;
};

struct RankCardFractions {
    static void Describe(Engine::Class<RankCardFractions>& type);

    int Rank = 0;
    std::vector<Engine::Ref<Fraction>> UnlockFractions;
};

/// By what the contents of chests are multiplied at each arena rank, from rank 0 on. A short list repeats its last
/// factor, and what has no list stays the same at every rank.
class RankScaling final : public Engine::Asset {
public:
    using Factors = Engine::OrderedMap<Engine::Ref<Zelkra::GameCardRarity>, std::vector<float>>;

    static void Describe(Engine::Class<RankScaling>& type);

    int Ranks = 1;
    Engine::OrderedMap<Engine::Ref<Zelkra::GameCurrency>, std::vector<float>> Currencies;
    Factors Units; ///< Also for cards of no particular kind.
    Factors Spells;
};

/// A whole rank table in a few numbers.
struct ChestContents {
    using Copies = Engine::OrderedMap<Engine::Ref<Zelkra::GameCardRarity>, float>;

    static void Describe(Engine::Class<ChestContents>& type);

    /// One entry for each rank of the scaling. Rows that come to nothing are left out.
    RankRewardsDefinitions ToTable() const;

    Engine::Ref<RankScaling> Scaling;
    Engine::OrderedMap<Engine::Ref<Zelkra::GameCurrency>, Engine::Vector2Int> Currencies;
    float Size = 1; ///< Multiplies the cards, units and spells.
    Copies Cards;   ///< Mostly units, sometimes spells.
    Copies Units;
    Copies Spells;
    Copies Heroes; ///< The same at every rank and size.
};

} // namespace Dorevi
