/*
 * Turns a spell's columns of numbers into one row per level and takes its upgrade limit from those
 * rows. `WhenLoaded` builds them from `Levels` just when the card has none yet. From then on the
 * row count is the spell's highest level, while the table still gives the cards and the cost of an
 * upgrade.
 */
#include "roster/cards/SpellCard.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// Past the end it repeats the last entry: a column of {5} gives 5 at index 2. The check for an
// empty column must come first, since `size() - 1` would wrap round to a huge number. An empty
// column gives zero, even for `Value`, whose default is 1.
template <class T>
T EntryAt(const std::vector<T>& column, std::size_t index) {
    return column.empty() ? T{} : column.at(std::min(index, column.size() - 1));
}

} // namespace

ENGINE_CLASS(SpellCardType, GameCardType);

void SpellCardStats::Describe(Class<SpellCardStats>& type) {
    type.Include<GameCardLevelAtributes>()
        .Field("Value", &SpellCardStats::Value)
        .Field("DurationMin", &SpellCardStats::DurationMin)
        .Field("DurationMax", &SpellCardStats::DurationMax)
        .Field("ManaCost", &SpellCardStats::ManaCost);
}

// With 2 and 4 it gives 2 or 3. Equal bounds, as `ToRows` sets them, give `DurationMin` without a
// draw.
int SpellCardStats::Duration() const {
    return DurationMin < DurationMax ? Random::Range(DurationMin, DurationMax) : DurationMin;
}

void SpellLevels::Describe(Class<SpellLevels>& type) {
    type.Field("Value", &SpellLevels::Value)
        .Field("Duration", &SpellLevels::Duration)
        .Field("ManaCost", &SpellLevels::ManaCost);
}

std::vector<SpellCardStats> SpellLevels::ToRows() const {
    std::vector<SpellCardStats> rows(std::max({Value.size(), Duration.size(), ManaCost.size()}));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SpellCardStats& row = rows[index];
        row.Level = static_cast<int>(index) + 1;
        row.Value = EntryAt(Value, index);
        row.DurationMin = row.DurationMax = EntryAt(Duration, index);
        row.ManaCost = EntryAt(ManaCost, index);
    }
    return rows;
}

void SpellCard::Describe(Class<SpellCard>& type) {
    type.Include<GameCard<SpellCardStats>>().Field("Levels", &SpellCard::m_Levels);
}
ENGINE_CLASS(SpellCard, ScriptableGameCard);

void SpellCard::WhenLoaded() {
    if (GetLevelAttributes().empty()) {
        SetLevelAtributes(m_Levels.ToRows());
    }
}

int SpellCardOwerrideCalcluation::GetCardsNeededForLevel(const IGameCard& card, int cardLevel) const {
    return m_SpellUpgradeDetails->GetCardsNeededForLevel(card, cardLevel);
}

int SpellCardOwerrideCalcluation::GetCardUpgradeCost(const IGameCard& card, int cardLevel) const {
    return m_SpellUpgradeDetails->GetCardUpgradeCost(card, cardLevel);
}

int SpellCardOwerrideCalcluation::GetCardMaxLevel(const IGameCard& card) const {
    // The card may be the player's instance or the spell itself, so both are tried before the
    // table's own limit is used.
    const auto* owned = dynamic_cast<const DoreviSpellCard*>(&card);
    const SpellCard* spell = owned ? owned->Card().Get() : dynamic_cast<const SpellCard*>(&card);
    return spell ? CountOf(spell->GetLevelAttributes()) : m_SpellUpgradeDetails->GetCardMaxLevel(card);
}

} // namespace Dorevi
