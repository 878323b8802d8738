/*
 * Expands compact chest contents into a table with one entry for each rank, and looks up entries
 * in such tables. The contents hold base amounts, and a scaling asset holds factors by rank that
 * can be shared between chests. Lookups are lenient about gaps: a missing row counts as zero and a
 * missing rank borrows another entry. A table without any entry is an error.
 */
#include "economy/rewards/RankRewards.h"

#include "framework/currencies/GameCurrency.h"
#include "roster/cards/Fraction.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

/// From this rank on, one without an entry takes the last instead of the first.
constexpr int FirstHighRank = 5;

// Without factors the amount stays as it is, and ranks past the end keep the last factor. For the
// factors 1, 1.5 and 2, rank 5 is cut to index 2 and gives 2. A negative rank makes at() throw.
float FactorAt(const std::vector<float>* factors, int rank) {
    return factors && !factors->empty() ? factors->at(std::min(rank, CountOf(*factors) - 1)) : 1;
}

} // namespace

void CardPropability::Describe(Class<CardPropability>& type) {
    type.Required("Rarity", &CardPropability::Rarity)
        .Field("Value", &CardPropability::Value)
        .Field("CardType", &CardPropability::CardType);
}

void CurrencyRange::Describe(Class<CurrencyRange>& type) {
    type.Required("Currency", &CurrencyRange::Currency).Field("Range", &CurrencyRange::Range);
}

void RankRewardsDefinition::Describe(Class<RankRewardsDefinition>& type) {
    type.Field("Rank", &RankRewardsDefinition::Rank)
        .Field("CardRarityRewards", &RankRewardsDefinition::CardRarityRewards)
        .Field("CurrencyRewards", &RankRewardsDefinition::CurrencyRewards);
}

// The first row of the rarity decides, whatever its card type. A rarity without a row gives 0.
float RankRewardsDefinition::GetCardRarityPropabilityValue(Ref<GameCardRarity> rarity) const {
    const auto* row = FindIf(CardRarityRewards, [&](const auto& each) { return each.Rarity == rarity; });
    return row ? row->Value : 0;
}

Vector2Int RankRewardsDefinition::GetCurrencyRangeValue(Ref<GameCurrency> currency) const {
    const auto* row = FindIf(CurrencyRewards, [&](const auto& each) { return each.Currency == currency; });
    return row ? row->Range : Vector2Int(0, 0);
}

void RankRewardsDefinitions::Describe(Class<RankRewardsDefinitions>& type) {
    type.Field("RankRewards", &RankRewardsDefinitions::RankRewards);
}

// With entries for ranks 0 to 3, rank 4 gets the entry of rank 0, while rank 5 gets that of rank
// 3. The result refers into the table, so it must not outlive it.
const RankRewardsDefinition& RankRewardsDefinitions::GetRankRewards(int rank) const {
    // Checked first because front() and back() must not be called on an empty vector.
    if (RankRewards.empty()) {
        throw Error("The table of rewards by rank has no elements.");
    }
    if (const auto* entry = FindIf(RankRewards, [&](const auto& each) { return each.Rank == rank; })) {
        return *entry;
    }
    return rank < FirstHighRank ? RankRewards.front() : RankRewards.back();
}

void RankCardFractions::Describe(Class<RankCardFractions>& type) {
    type.Field("Rank", &RankCardFractions::Rank).Field("UnlockFractions", &RankCardFractions::UnlockFractions);
}

void RankScaling::Describe(Class<RankScaling>& type) {
    type.Field("Ranks", &RankScaling::Ranks)
        .Field("Currencies", &RankScaling::Currencies)
        .Field("Units", &RankScaling::Units)
        .Field("Spells", &RankScaling::Spells);
}
ENGINE_CLASS(RankScaling, Asset);

void ChestContents::Describe(Class<ChestContents>& type) {
    type.Required("Scaling", &ChestContents::Scaling)
        .Field("Currencies", &ChestContents::Currencies)
        .Field("Size", &ChestContents::Size)
        .Field("Cards", &ChestContents::Cards)
        .Field("Units", &ChestContents::Units)
        .Field("Spells", &ChestContents::Spells)
        .Field("Heroes", &ChestContents::Heroes);
}

RankRewardsDefinitions ChestContents::ToTable() const {
    RankRewardsDefinitions table;
    // Without a scaling asset the loop does not run and the table stays empty, which
    // GetRankRewards answers with an error.
    for (int rank = 0; Scaling && rank < Scaling->Ranks; ++rank) {
        RankRewardsDefinition entry{.Rank = rank};
        for (const auto& [currency, range] : Currencies) {
            const float factor = FactorAt(Scaling->Currencies.Find(currency), rank);
            // Both ends are scaled and rounded separately: a range of 10 to 30 with the factor 1.5
            // becomes 15 to 45.
            entry.CurrencyRewards.push_back({currency, {RoundToInt(range.x * factor), RoundToInt(range.y * factor)}});
        }
        for (const auto& [rows, kind] : {std::pair(&Cards, CardRewardType::Random),
                                         {&Units, CardRewardType::Unit},
                                         {&Spells, CardRewardType::Spell}}) {
            // Random cards share the factors of units; only spells have their own.
            const auto& factors = kind == CardRewardType::Spell ? Scaling->Spells : Scaling->Units;
            for (const auto& [rarity, copies] : *rows) {
                // 2 copies, a Size of 3 and a factor of 1.5 give 9. Unlike currencies the value is
                // not rounded, so fractions of a card survive into the table.
                const float scaled = copies * Size * FactorAt(factors.Find(rarity), rank);
                entry.CardRarityRewards.push_back({rarity, scaled, kind});
            }
        }
        // Hero chances are taken over unchanged: neither Size nor the rank affects them.
        for (const auto& [rarity, chance] : Heroes) {
            entry.CardRarityRewards.push_back({rarity, chance, CardRewardType::Hero});
        }
        // A factor of 0 thus removes a reward from a rank altogether. The upper end decides for
        // currencies, so a range of 0 to 2 stays, while one whose upper end rounds to 0 goes.
        std::erase_if(entry.CurrencyRewards, [](const CurrencyRange& row) { return row.Range.y <= 0; });
        std::erase_if(entry.CardRarityRewards, [](const CardPropability& row) { return row.Value <= 0; });
        // Entries are added in rising order of rank. GetRankRewards relies on this when it falls
        // back: with 8 ranks, rank 9 gets the last entry, which is that of rank 7.
        table.RankRewards.push_back(std::move(entry));
    }
    return table;
}

} // namespace Dorevi
