/*
 * Works out what a card needs for its next level. A query first finds the row for the card's
 * rarity, then the row for the level within it. `GetNextLevelUpgradeDetails` gathers the three
 * answers through the virtual methods, so it works with other rules too.
 */
#include "framework/cards/CardUpgrades.h"

using namespace Engine;

namespace Zelkra {

namespace {
constexpr int FirstUpgradeLevel = 2;
}

CardUpgradeDetails IGameCardCalculations::GetNextLevelUpgradeDetails(const IGameCard& card, int currentLevel) const {
    return {.CardsNeededForNextLevel = GetCardsNeededForLevel(card, currentLevel + 1),
            .UpgradeCost = GetCardUpgradeCost(card, currentLevel + 1),
            .MaxLevel = GetCardMaxLevel(card)};
}

void LevelUpgradeDetails::Describe(Class<LevelUpgradeDetails>& type) {
    type.Field("Count", &LevelUpgradeDetails::Count).Field("Cost", &LevelUpgradeDetails::Cost);
}

void RarityUpgradeDetails::Describe(Class<RarityUpgradeDetails>& type) {
    type.Required("Rarity", &RarityUpgradeDetails::Rarity)
        .Required("MaxLevel", &RarityUpgradeDetails::MaxLevel)
        .Required("LevelDetails", &RarityUpgradeDetails::LevelDetails);
}

// Level 2 is row 0. With three rows, level 4 gives row 2, level 9 is clamped to row 2 and level 1
// to row 0. An empty list has no nearest row, and `at` throws.
const LevelUpgradeDetails& RarityUpgradeDetails::GetLevelDetails(int level) const {
    return LevelDetails.at(Clamp(level - FirstUpgradeLevel, 0, CountOf(LevelDetails) - 1));
}

// Undoes the offset of `GetLevelDetails`: index 0 gives "Level 2".
std::string RarityUpgradeDetails::GetLabel(int index) {
    return Format("Level {0}", index + FirstUpgradeLevel);
}

void CardsUgradeDetails::Describe(Class<CardsUgradeDetails>& type) {
    type.Field("RarityUpgrades", &CardsUgradeDetails::RarityUpgrades);
}
ENGINE_CLASS(CardsUgradeDetails, Asset);

int CardsUgradeDetails::GetCardsNeededForLevel(const IGameCard& card, int cardLevel) const {
    return RarityOf(card).GetLevelDetails(cardLevel).Count;
}

int CardsUgradeDetails::GetCardUpgradeCost(const IGameCard& card, int cardLevel) const {
    return RarityOf(card).GetLevelDetails(cardLevel).Cost;
}

int CardsUgradeDetails::GetCardMaxLevel(const IGameCard& card) const {
    return RarityOf(card).MaxLevel;
}

// Compares the rarity references, not their `Value`. The result points into `RarityUpgrades`, so
// changing that list can leave it dangling.
const RarityUpgradeDetails* CardsUgradeDetails::FindRarity(const IGameCard& card) const {
    return FindIf(RarityUpgrades, [&](const RarityUpgradeDetails& row) { return row.Rarity == card.Rarity(); });
}

const RarityUpgradeDetails& CardsUgradeDetails::RarityOf(const IGameCard& card) const {
    if (const RarityUpgradeDetails* row = FindRarity(card)) {
        return *row;
    }
    throw ArgumentError(Format("{0} has no upgrades for the rarity of card {1}.", AssetName(), card.Id()));
}

} // namespace Zelkra
