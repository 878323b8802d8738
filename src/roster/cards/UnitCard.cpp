/*
 * Makes a unit's rows, one per level, from its first level and its growth, and finds what a
 * player's card has yet to gain. `WhenLoaded` calls `GrowTo` for each level, and
 * `GetFutureAbilities` later compares the finished rows with the abilities of the current one.
 */
#include "roster/cards/UnitCard.h"

#include "roster/cards/Fraction.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void UnitGrowth::Describe(Class<UnitGrowth>& type) {
    type.Field("Levels", &UnitGrowth::Levels)
        .Field("Health", &UnitGrowth::Health)
        .Field("Damage", &UnitGrowth::Damage)
        .Field("Attack", &UnitGrowth::Attack)
        .Field("Defense", &UnitGrowth::Defense);
}

void UnitAbilityStep::Describe(Class<UnitAbilityStep>& type) {
    type.Include<UnitAbilityStats>().Field("From", &UnitAbilityStep::From);
}

void UnitCard::Describe(Class<UnitCard>& type) {
    type.Include<GameCard<UnitStats>>()
        .Field("Fraction", &UnitCard::Fraction)
        .Field("Stats", &UnitCard::m_Stats)
        .Field("Growth", &UnitCard::m_Growth)
        .Field("Abilities", &UnitCard::m_Abilities);
}
ENGINE_CLASS(UnitCard, Zelkra::ScriptableGameCard);

void UnitCard::WhenLoaded() {
    if (!GetLevelAttributes().empty()) {
        return;
    }
    std::vector<UnitStats> rows;
    for (int level = 1; level <= m_Growth.Levels; ++level) {
        rows.push_back(GrowTo(level));
    }
    SetLevelAtributes(std::move(rows));
}

Ref<UnitType> UnitCard::UnitType() const {
    // `Dorevi::` is needed because inside the class the bare name means this method.
    return Type().As<Dorevi::UnitType>();
}

// Growth is linear, not compound: a health of 10 with a share of 0.1 is 10 * 1.3 = 13 at level 4.
// Health and damage are rounded to whole numbers, while attack and defence keep their fractions.
UnitStats UnitCard::GrowTo(int level) const {
    const auto steps = static_cast<float>(level - 1);
    const auto grown = [&](float base, float share) {
        return static_cast<float>(RoundToInt(base * (1 + share * steps)));
    };

    UnitStats row = m_Stats;
    row.Level = level;
    row.Health = grown(row.Health, m_Growth.Health);
    row.Damage = {grown(row.Damage.x, m_Growth.Damage), grown(row.Damage.y, m_Growth.Damage)};
    row.Attack += m_Growth.Attack * steps;
    row.Defense += m_Growth.Defense * steps;

    // Steps apply in the order listed, and the last one that fits wins, whatever its `From`. For
    // one ability they must therefore be listed by rising `From`: if 5 stood before 1, the step
    // from 1 would still hold at level 5.
    for (const UnitAbilityStep& step : m_Abilities) {
        if (step.From > level) {
            continue;
        }
        if (auto* earlier = FindIf(row.Abilities, [&](const auto& each) { return each.Ability == step.Ability; })) {
            *earlier = step;
        } else {
            row.Abilities.push_back(step);
        }
    }
    return row;
}

std::vector<LockedAbility> DoreviUnitCard::GetFutureAbilities() const {
    std::vector<UnitAbilityStats> known = GetCurrentAbilities();
    std::vector<LockedAbility> future;
    // A row repeats the abilities of earlier levels, so each find also joins `known`. If a chance
    // rises from 10 to 20 at level 3, it is listed once with level 3, and level 4 adds nothing
    // while it stays 20.
    for (int level = CurrentState().Level + 1; level <= UpgradeDetails().MaxLevel; ++level) {
        const UnitStats& row = Card()->GetCardAttributes(level);
        for (const UnitAbilityStats& ability : row.Abilities) {
            if (!Contains(known, ability)) {
                known.push_back(ability);
                future.push_back({ability, row.Level});
            }
        }
    }
    return future;
}

} // namespace Dorevi
