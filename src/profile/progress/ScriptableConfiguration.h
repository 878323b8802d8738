/*
 * Declares the assets that hold the game's central tables and the starting equipment of a new
 * player. Services reach four of the tables through IDoreviConfiguration, and
 * ScriptableConfiguration answers from references filled by its Describe. The table classes are
 * only declared in advance, so a file that looks inside a table has to include that table's
 * header.
 */
#pragma once

#include "framework/core/Services.h"

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class ArenaRankConfiguration;
class BattleRewardConfig;
class Hero;
class HeroConfigurations;
class LevelConfiguartion;
class MiniNotificationTypes;
class SpellCard;
class UnitCard;
class UnitConfigurations;

/// Which currency is which.
class CurrencySettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<CurrencySettings>& type);

    Engine::Ref<Zelkra::GameCurrency> Gold;
    Engine::Ref<Zelkra::GameCurrency> Gems;
    Engine::Ref<Zelkra::GameCurrency> Experience; ///< Of the account.
    Engine::Ref<Zelkra::GameCurrency> HeroExperience;
    Engine::Ref<Zelkra::GameCurrency> Score; ///< Trophies.
};

/// Cards that a new player is given.
template <class CardT>
struct StartingCards {
    // Defined in the header because this is a template: each card type used gets its own
    // description. Amount is no required key, and an entry that names only its card keeps the
    // default of 1.
    static void Describe(Engine::Class<StartingCards>& type) {
        type.Required("Card", &StartingCards::Card).Field("Amount", &StartingCards::Amount);
    }

    Engine::Ref<CardT> Card;
    int Amount = 1;
};

// Gives read access to four tables. The starting cards, UnitConfig, HeroLevelConfig and
// MiniNotificationsConfig are not part of it and need the concrete asset.
class IDoreviConfiguration : public virtual Zelkra::IService {
public:
    virtual Engine::Ref<HeroConfigurations> HeroConfig() const = 0;
    virtual Engine::Ref<ArenaRankConfiguration> ArenaConfig() const = 0;
    virtual Engine::Ref<BattleRewardConfig> BattleRewardsConfig() const = 0;
    virtual Engine::Ref<CurrencySettings> Currencies() const = 0;
};

/// The game's central tables, and what a new player starts with.
class ScriptableConfiguration final : public Engine::Asset, public virtual IDoreviConfiguration {
public:
    static void Describe(Engine::Class<ScriptableConfiguration>& type);

    Engine::Ref<HeroConfigurations> HeroConfig() const override { return m_HeroConfig; }
    Engine::Ref<ArenaRankConfiguration> ArenaConfig() const override { return m_ArenaConfig; }
    Engine::Ref<BattleRewardConfig> BattleRewardsConfig() const override { return m_BattleRewardsConfig; }
    Engine::Ref<CurrencySettings> Currencies() const override { return m_CurrencyConfig; }

    std::vector<Engine::Ref<Hero>> DefaultDorevi; ///< The first leads the army.
    std::vector<StartingCards<UnitCard>> DefaultCards;
    std::vector<StartingCards<SpellCard>> DefaultSpells;
    Engine::Ref<LevelConfiguartion> HeroLevelConfig;
    Engine::Ref<UnitConfigurations> UnitConfig;
    Engine::Ref<MiniNotificationTypes> MiniNotificationsConfig;

private:
    // Kept private because callers use the getters above, which return the reference and not a
    // copy of the table.
    Engine::Ref<HeroConfigurations> m_HeroConfig;
    Engine::Ref<ArenaRankConfiguration> m_ArenaConfig;
    Engine::Ref<BattleRewardConfig> m_BattleRewardsConfig;
    Engine::Ref<CurrencySettings> m_CurrencyConfig;
};

} // namespace Dorevi
