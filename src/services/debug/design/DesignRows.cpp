/*
 * Converts cards, heroes, chests and abilities to table rows with Of, and puts edited rows back
 * with Apply. References to assets and texts travel as names, which NameOf writes and SetByName
 * resolves. The two directions must mirror each other, because DesignTables applies rows to a
 * clone, calls Of on it and reports any row that does not come back with the same cells. An Apply
 * that throws can leave its target partly changed, so callers should pass a clone.
 */
#include "services/debug/design/DesignRows.h"

#include "economy/chests/DoreviRewardChest.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::DesignRows {
namespace {

using UnitRow = CsvUnitCardRepresentation;
using ChestRow = CsvChestRepresentation;

// Ties together the three columns of one ability slot, so that Of and ApplyAbilities can loop over
// the slots instead of naming them.
struct AbilityColumns {
    std::string UnitRow::* Name;
    float UnitRow::* Chance;
    float UnitRow::* Value;
};
constexpr AbilityColumns Abilities[] = {{&UnitRow::Ability1, &UnitRow::AbilityChance1, &UnitRow::AbilityValue1},
                                        {&UnitRow::Ability2, &UnitRow::AbilityChance2, &UnitRow::AbilityValue2}};

/// From the rarity of value 1 on.
constexpr std::array Chances = {&ChestRow::Rarity1Chance, &ChestRow::Rarity2Chance, &ChestRow::Rarity3Chance,
                                &ChestRow::Rarity4Chance, &ChestRow::Rarity5Chance, &ChestRow::Rarity6Chance,
                                &ChestRow::Rarity7Chance};

// An unset reference becomes an empty cell.
template <class T>
std::string NameOf(const Ref<T>& asset) {
    return asset ? asset->AssetName() : std::string();
}

/// Empty for a text that is no term.
std::string NameOf(const TextReference& text) {
    const Value written = Json::ToValue(text);
    return written.IsText() ? written.AsText() : std::string();
}

// Looks the asset up only if the name differs from the present one. An empty cell for a reference
// that is unset therefore changes nothing.
template <class T>
void SetByName(Ref<T>& asset, const std::string& name) {
    if (name != NameOf(asset)) {
        asset = Content::Get<T>(name);
    }
}

// A text that is no term is exported as an empty cell. The comparison lets that cell come back
// without touching the text.
void SetByName(TextReference& text, const std::string& term) {
    if (term != NameOf(text)) {
        text = Localization::Has(term) ? TextReference::FromTerm(term)
                                       : throw ArgumentError(Format("There is no term \"{0}\".", term));
    }
}

// Fills what the card tables share. The id and name are written for finding the asset again;
// ApplyToCard does not read them.
template <class Row>
Row CardRow(const ScriptableGameCard& card) {
    Row row;
    row.Id = card.Id();
    // Hero rows have no such member, so this is compiled only for rows that do.
    if constexpr (requires { row.SOIdentificator; }) {
        row.SOIdentificator = card.AssetName();
    }
    row.Name = NameOf(card.CardName);
    row.Decsription = NameOf(card.CardDescription);
    row.Rarity = NameOf(card.CardRarity);
    row.Icon = NameOf(card.CardIcon);
    row.Type = NameOf(card.CardType);
    return row;
}

void ApplyToCard(const auto& row, ScriptableGameCard& card) {
    SetByName(card.CardName, row.Name);
    SetByName(card.CardDescription, row.Decsription);
    SetByName(card.CardRarity, row.Rarity);
    SetByName(card.CardIcon, row.Icon);
    SetByName(card.CardType, row.Type);
}

/// Has `edit` change one of the card's levels, or fill the one after its last.
template <class Stats>
void EditLevel(GameCard<Stats>& card, int level, const auto& edit) {
    // Works on a copy, so if `edit` throws, the card keeps its old levels.
    std::vector<Stats> levels = card.GetLevelAttributes();
    // A card with 3 levels takes 1 to 4, where 4 appends a level and 5 throws. Rows that add
    // several levels must therefore come in ascending order.
    if (level < 1 || level > CountOf(levels) + 1) {
        throw ArgumentError(Format("The level must be from 1 to {0}.", levels.size() + 1));
    }
    Stats& stats = level > CountOf(levels) ? levels.emplace_back() : levels.at(level - 1);
    stats.Level = level;
    edit(stats);
    card.SetLevelAtributes(std::move(levels));
}

// Slots are overwritten by position and empty ones removed afterwards. If only Ability2 is filled
// on a level without abilities, the list is first {none, X} and then {X}. Of would write X under
// Ability1, so import reports that row.
void ApplyAbilities(const UnitRow& row, std::vector<UnitAbilityStats>& abilities) {
    // Any beyond those that have columns stay.
    abilities.resize(std::max(abilities.size(), std::size(Abilities)));
    // The resize above may move the elements, so the iterator is taken after it.
    auto ability = abilities.begin();
    for (const auto& [name, chance, value] : Abilities) {
        *ability++ = {(row.*name).empty() ? nullptr : Content::Get<UnitCardAbility>(row.*name), row.*chance,
                      row.*value};
    }
    std::erase_if(abilities, [](const UnitAbilityStats& each) { return !each.Ability; });
}

// Takes the first configuration, so at least one must be loaded.
const CurrencySettings& Currencies() {
    return *Content::All<ScriptableConfiguration>().at(0)->Currencies();
}

/// Those that have a column.
std::vector<Ref<GameCardRarity>> Rarities() {
    // Keeps Value - 1 within the indexes of Chances. A rarity of value 0 or 8 is neither exported
    // nor changed by an import.
    return Filtered(Content::All<GameCardRarity>(),
                    [](const auto& rarity) { return rarity->Value >= 1 && rarity->Value <= CountOf(Chances); });
}

// An existing line takes any valid range, even 0 to 0. A missing line is added only if the upper
// end is above 0, so a chest without gems does not gain an empty line. A range of 5 to 2 throws.
void SetRange(RankRewardsDefinition& rewards, Ref<GameCurrency> currency, Vector2Int range) {
    if (range.x < 0 || range.y < range.x) {
        throw ArgumentError(Format("The range of {0} is negative.", currency->AssetName()));
    }
    if (auto* line = FindIf(rewards.CurrencyRewards, [&](const auto& each) { return each.Currency == currency; })) {
        line->Range = range;
    } else if (range.y > 0) {
        rewards.CurrencyRewards.push_back({currency, range});
    }
}

} // namespace

std::vector<UnitRow> Of(const UnitCard& card) {
    std::vector<UnitRow> rows;
    for (const UnitStats& stats : card.GetLevelAttributes()) {
        UnitRow& row = rows.emplace_back(CardRow<UnitRow>(card));
        row.Fraction = NameOf(card.Fraction);
        // The row has just been added, so the count is its position from 1. This is the number
        // that EditLevel expects, whatever the stats hold as their own Level.
        row.Level = CountOf(rows);
        row.Health = stats.Health;
        row.Movement = stats.Movement;
        row.Attack = stats.Attack;
        row.Defense = stats.Defense;
        row.MinDamage = stats.Damage.x;
        row.MaxDamage = stats.Damage.y;
        row.AttackRange = stats.AttackRange;
        row.ActionPoints = stats.ActionPoints;
        row.DefensePoints = stats.DefensePoints;
        row.PowerModificator = stats.PowerModificator;
        // Abilities past the second have no columns and do not show in the table; ApplyAbilities
        // keeps them.
        for (std::size_t index = 0; index < std::min(stats.Abilities.size(), std::size(Abilities)); ++index) {
            row.*Abilities[index].Name = NameOf(stats.Abilities[index].Ability);
            row.*Abilities[index].Chance = stats.Abilities[index].Chance;
            row.*Abilities[index].Value = stats.Abilities[index].Value;
        }
    }
    return rows;
}

void Apply(const UnitRow& row, UnitCard& card) {
    // Checked before anything is set. Equal damage bounds pass.
    if (row.Health <= 0 || row.MinDamage > row.MaxDamage) {
        throw ArgumentError("Health must be above 0, and MinDamage at most MaxDamage.");
    }
    ApplyToCard(row, card);
    SetByName(card.Fraction, row.Fraction);
    // EditLevel comes after the shared fields, which belong to the whole card: each level's row
    // sets them again, and the last row wins.
    EditLevel(card, row.Level, [&](UnitStats& stats) {
        stats.Health = row.Health;
        stats.Movement = row.Movement;
        stats.Attack = row.Attack;
        stats.Defense = row.Defense;
        stats.Damage = {row.MinDamage, row.MaxDamage};
        stats.AttackRange = row.AttackRange;
        stats.ActionPoints = row.ActionPoints;
        stats.DefensePoints = row.DefensePoints;
        stats.PowerModificator = row.PowerModificator;
        ApplyAbilities(row, stats.Abilities);
    });
}

std::vector<CsvSpellCardRepresentation> Of(const SpellCard& card) {
    std::vector<CsvSpellCardRepresentation> rows;
    for (const SpellCardStats& stats : card.GetLevelAttributes()) {
        auto& row = rows.emplace_back(CardRow<CsvSpellCardRepresentation>(card));
        // Numbered by position, as for units.
        row.Level = CountOf(rows);
        row.Value = stats.Value;
        row.DurationMin = stats.DurationMin;
        row.DurationMax = stats.DurationMax;
        row.ManaCost = stats.ManaCost;
    }
    return rows;
}

void Apply(const CsvSpellCardRepresentation& row, SpellCard& card) {
    ApplyToCard(row, card);
    EditLevel(card, row.Level, [&](SpellCardStats& stats) {
        stats.Value = row.Value;
        stats.DurationMin = row.DurationMin;
        stats.DurationMax = row.DurationMax;
        stats.ManaCost = row.ManaCost;
    });
}

// Heroes have no levels in their table, so each gives exactly one row.
std::vector<CsvCardRepresenation> Of(const Hero& card) {
    return {CardRow<CsvCardRepresenation>(card)};
}

void Apply(const CsvCardRepresenation& row, Hero& card) {
    ApplyToCard(row, card);
}

// Gives one row for each rank the chest defines, with the rank's own number instead of its
// position.
std::vector<ChestRow> Of(const DoreviRewardChest& chest) {
    std::vector<ChestRow> rows;
    for (const RankRewardsDefinition& rewards : chest.RankRewards.RankRewards) {
        const Vector2Int gold = rewards.GetCurrencyRangeValue(Currencies().Gold);
        const Vector2Int gems = rewards.GetCurrencyRangeValue(Currencies().Gems);
        // The chances are left at 0 here and filled in below, so a column without a matching
        // rarity shows 0.
        rows.push_back({.Id = chest.Id(),
                        .SOIdentificator = chest.AssetName(),
                        .ChestType = NameOf(chest.Chest.Type),
                        .Rank = rewards.Rank,
                        .GoldMin = gold.x,
                        .GoldMax = gold.y,
                        .GemsMin = gems.x,
                        .GemsMax = gems.y});
        for (const Ref<GameCardRarity>& rarity : Rarities()) {
            rows.back().*Chances.at(rarity->Value - 1) = rewards.GetCardRarityPropabilityValue(rarity);
        }
    }
    return rows;
}

void Apply(const ChestRow& row, DoreviRewardChest& chest) {
    SetByName(chest.Chest.Type, row.ChestType);
    // Ranks can be edited through the table but not added.
    auto* rewards = FindIf(chest.RankRewards.RankRewards, [&](const auto& each) { return each.Rank == row.Rank; });
    if (!rewards) {
        throw ArgumentError(Format("The chest has no rank {0}.", row.Rank));
    }
    for (const Ref<GameCardRarity>& rarity : Rarities()) {
        const float chance = row.*Chances.at(rarity->Value - 1);
        // A rarity that has a line is updated even to 0, which keeps the line. One without a line
        // gets it only for a chance above 0, so importing an unchanged table adds nothing.
        if (auto* line = FindIf(rewards->CardRarityRewards, [&](const auto& each) { return each.Rarity == rarity; })) {
            line->Value = chance;
        } else if (chance > 0) {
            rewards->CardRarityRewards.push_back({.Rarity = rarity, .Value = chance});
        }
    }
    SetRange(*rewards, Currencies().Gold, {row.GoldMin, row.GoldMax});
    SetRange(*rewards, Currencies().Gems, {row.GemsMin, row.GemsMax});
}

// Filled by position, in the order of the record's members.
std::vector<CsvAbilityInterpretation> Of(const UnitCardAbility& ability) {
    return {{ability.Id(), ability.AssetName(), NameOf(ability.NameText), NameOf(ability.DescriptionText),
             NameOf(ability.Icon), NameOf(ability.Type)}};
}

void Apply(const CsvAbilityInterpretation& row, UnitCardAbility& ability) {
    SetByName(ability.NameText, row.Name);
    SetByName(ability.DescriptionText, row.Description);
    SetByName(ability.Icon, row.Icon);
    SetByName(ability.Type, row.Type);
}

} // namespace Dorevi::DesignRows
