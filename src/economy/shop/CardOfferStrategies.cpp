/*
 * Works out the size and price of card offers, in basic variants with built-in numbers and in
 * configurable ones that read rows from content. The price takes the count as its input, so the
 * count has to be settled first. The configurable variants find their rows by rarity and throw if
 * one is missing; CheckContent reports such gaps as a list of problems instead. The basic counting
 * and both pricings draw random numbers, so two calls for the same card can differ.
 */
#include "economy/shop/CardOfferStrategies.h"

#include "framework/currencies/GameCurrency.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// Pricing includes this value and counting excludes it: a card of rarity 5 may cost hard currency
// but is still counted by need, while one of rarity 6 comes as a single copy.
constexpr int EpicRarity = 5;

// Finds the first row whose key is that rarity. The throw inside the conditional leaves the other
// branch an lvalue, so no copy is made and the result refers into the vector; it must not be kept
// once the rows change.
template <class Row>
const Row& RowOf(const std::vector<Row>& rows, Ref<GameCardRarity> Row::* key, const Ref<GameCardRarity>& rarity) {
    const auto found = std::ranges::find(rows, rarity, key);
    return found != rows.end() ? *found : throw Error("The card offers have no row for " + rarity->AssetName());
}

// Collects the gaps instead of stopping at the first, so one check names each rarity without a
// row.
template <class Row>
void CheckRarities(const std::vector<Row>& rows, Ref<GameCardRarity> Row::* key, std::vector<std::string>& problems) {
    for (const Ref<GameCardRarity>& rarity : Content::All<GameCardRarity>()) {
        if (std::ranges::find(rows, rarity, key) == rows.end()) {
            problems.push_back(Format("The card offers need a row for {0}.", rarity->AssetName()));
        }
    }
}

} // namespace

ENGINE_CLASS(BasicShopCardOfferCounting, Component);

int BasicShopCardOfferCounting::GetCount(int cardsToUpgrade, const IConcreteCard& card) const {
    if (card.Rarity()->Value > EpicRarity) {
        return 1;
    }
    const float luck = Random::Fraction();
    if (cardsToUpgrade <= 5) {
        // Covers any need up to 5, including zero and negative ones, so an offer never comes out
        // empty.
        return luck > 0.5f ? 5 : 2;
    }
    if (cardsToUpgrade < 10) {
        return luck > 0.65f ? 10 : 5;
    }
    // The integer division rounds down to whole tens: a need of 17 gives 10, or 20 with luck. A
    // need of 23 gives 20, or 25 with luck, because the cap cuts the 30. From 30 on the result is
    // 25 either way.
    return std::min(cardsToUpgrade / 10 * 10 + (luck > 0.6f ? 10 : 0), 25);
}

void ShopOfferRarityCounts::Describe(Class<ShopOfferRarityCounts>& type) {
    type.Required("Rank", &ShopOfferRarityCounts::Rank).Required("Counts", &ShopOfferRarityCounts::Counts);
}

void ConfigurableShopCardOfferCounting::Describe(Class<ConfigurableShopCardOfferCounting>& type) {
    type.Required("CardRarityRewards", &ConfigurableShopCardOfferCounting::m_CardRarityRewards);
}
ENGINE_CLASS(ConfigurableShopCardOfferCounting, Component);

void ConfigurableShopCardOfferCounting::Initialize(IDoreviGameContext& context) {
    m_Progress = context.ServiceLocator().Require<IBattleProgressService>();
}

int ConfigurableShopCardOfferCounting::GetCount(int cardsToUpgrade, const IConcreteCard& card) const {
    const auto ofRank = std::ranges::find(m_CardRarityRewards, m_Progress->ArenaRank(), &ShopOfferRarityCounts::Rank);
    // The fallback goes through at, so an empty table throws instead of reading past its end.
    const ShopOfferRarityCounts& counts = ofRank != m_CardRarityRewards.end() ? *ofRank : m_CardRarityRewards.at(0);
    // Content holds the counts as floats, and the fraction is cut off: 2.9 gives 2 copies.
    return TruncateToInt(RowOf(counts.Counts, &RarityCount::Key, card.Rarity()).Value);
}

void ConfigurableShopCardOfferCounting::CheckContent(std::vector<std::string>& problems) const {
    // Each rank has its own table of rarities, so each is checked separately. The message does not
    // name the rank, and a rarity that two ranks lack is reported twice.
    for (const ShopOfferRarityCounts& counts : m_CardRarityRewards) {
        CheckRarities(counts.Counts, &RarityCount::Key, problems);
    }
}

void TwoCurrencyCardOfferPricing::Describe(Class<TwoCurrencyCardOfferPricing>& type) {
    type.Required("SoftCurrency", &TwoCurrencyCardOfferPricing::m_SoftCurrency)
        .Required("HardCurrency", &TwoCurrencyCardOfferPricing::m_HardCurrency);
}
ENGINE_CLASS(TwoCurrencyCardOfferPricing, Component);

Ref<GameCurrency> TwoCurrencyCardOfferPricing::GetCurrency(std::string_view name) const {
    return name == m_HardCurrency->AssetName() ? m_HardCurrency : m_SoftCurrency;
}

ENGINE_CLASS(BasicShopCardOfferPricing, TwoCurrencyCardOfferPricing);

CurrencyChange BasicShopCardOfferPricing::GetPrice(int count, const IConcreteCard& card) const {
    const int rarity = card.Rarity()->Value;
    // The rarity is tested first, so cards below epic take no random draw and always cost soft
    // currency.
    if (rarity >= EpicRarity && Random::Fraction() >= 0.6f) {
        // The hard price depends on the rarity and not on the upgrade cost: 3 copies of rarity 5
        // cost 3 * 5 * 2 = 30.
        return {m_HardCurrency, count * rarity * 2};
    }
    return {m_SoftCurrency, count * card.UpgradeDetails().UpgradeCost};
}

void ShopOfferRarityCost::Describe(Class<ShopOfferRarityCost>& type) {
    type.Required("Rarity", &ShopOfferRarityCost::Rarity)
        .Required("SoftCurrencyCost", &ShopOfferRarityCost::SoftCurrencyCost)
        .Required("HardCurrencyCost", &ShopOfferRarityCost::HardCurrencyCost);
}

void ConfigurableShopCardOfferPricing::Describe(Class<ConfigurableShopCardOfferPricing>& type) {
    type.Field("HardCurrencyProbability", &ConfigurableShopCardOfferPricing::m_HardCurrencyProbability)
        .Required("CardCosts", &ConfigurableShopCardOfferPricing::m_CardCosts);
}
ENGINE_CLASS(ConfigurableShopCardOfferPricing, TwoCurrencyCardOfferPricing);

CurrencyChange ConfigurableShopCardOfferPricing::GetPrice(int count, const IConcreteCard& card) const {
    // Looked up before the draw, so a missing row throws whichever currency would have come up.
    const ShopOfferRarityCost& cost = RowOf(m_CardCosts, &ShopOfferRarityCost::Rarity, card.Rarity());
    if (Random::Fraction() <= m_HardCurrencyProbability) {
        // Costs in the row are for one copy: 4 copies at a hard cost of 3 come to 12.
        return {m_HardCurrency, count * cost.HardCurrencyCost};
    }
    return {m_SoftCurrency, count * cost.SoftCurrencyCost};
}

void ConfigurableShopCardOfferPricing::CheckContent(std::vector<std::string>& problems) const {
    CheckRarities(m_CardCosts, &ShopOfferRarityCost::Rarity, problems);
}

} // namespace Dorevi
