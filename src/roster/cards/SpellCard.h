#pragma once

#include "framework/cards/CardInstance.h"

namespace Dorevi {

/// Damage, buff, debuff or heal.
class SpellCardType final : public Zelkra::GameCardType {};

/// A spell's numbers at one level.
struct SpellCardStats : Zelkra::GameCardLevelAtributes {
    static void Describe(Engine::Class<SpellCardStats>& type);

    /// Drawn anew each time, from `DurationMin` up to, but without, `DurationMax`.
    int Duration() const;

    float Value = 1;     ///< Damage, health, points or percent, by the spell.
    int DurationMin = 0; ///< In turns of the target.
    int DurationMax = 0;
    int ManaCost = 0;
};

/// A spell's numbers as columns, from level 1 on. The longest gives the number of levels; a shorter one repeats its
/// last entry.
struct SpellLevels {
    static void Describe(Engine::Class<SpellLevels>& type);

    std::vector<SpellCardStats> ToRows() const;

    std::vector<float> Value;
    std::vector<int> Duration;
    std::vector<int> ManaCost;
};

/// The card of a hero spell. It can be upgraded as far as it has rows.
class SpellCard final : public Zelkra::GameCard<SpellCardStats> {
public:
    static void Describe(Engine::Class<SpellCard>& type);

    void WhenLoaded() override;

private:
    SpellLevels m_Levels; ///< Made into rows on loading, unless the card lists its own.
};

/// A spell card with what the player has of it.
class DoreviSpellCard final : public Zelkra::CardInstance<SpellCard> {};

/// The rules of upgrading spells: those of the table, up to the card's last row.
class SpellCardOwerrideCalcluation final : public virtual Zelkra::IGameCardCalculations {
public:
    explicit SpellCardOwerrideCalcluation(Engine::Ref<Zelkra::CardsUgradeDetails> table)
        : m_SpellUpgradeDetails(std::move(table)) {}

    int GetCardsNeededForLevel(const Zelkra::IGameCard& card, int cardLevel) const override;
    int GetCardUpgradeCost(const Zelkra::IGameCard& card, int cardLevel) const override;
    int GetCardMaxLevel(const Zelkra::IGameCard& card) const override;

private:
    Engine::Ref<Zelkra::CardsUgradeDetails> m_SpellUpgradeDetails;
};

} // namespace Dorevi
