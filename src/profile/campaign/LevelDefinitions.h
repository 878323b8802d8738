#pragma once

#include "framework/currencies/CurrencyChange.h"
#include "profile/heroes/PlayerHero.h"

namespace Dorevi {

/// One fixed fight of the campaign.
class ScriptableLevelDefinition final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ScriptableLevelDefinition>& type);

    void WhenLoaded() override { LevelArmy = std::make_shared<UnitArmy>(m_LevelStacks); }

    /// A new hero, with a copy of the card and with `LevelArmy` itself.
    std::shared_ptr<PlayerHero> Oponent() const;

    /// What the next win gives, after that many.
    const Zelkra::GameCurrencyRewards& RewardsAfter(int wins) const { return wins < 1 ? FirstWinRewards : WinRewards; }

    int LevelId = 0;
    int ArenaRank = 1; ///< The arena on whose field it is fought.
    /// A level that teaches meets a beginner as the arena does; any other strikes back from the start.
    bool Teaches = false;
    Engine::Vector3 InitLocalPosition; ///< Of its marker on the campaign screen.
    std::shared_ptr<PlayerHero> LevelOponent;
    std::shared_ptr<UnitArmy> LevelArmy;
    Zelkra::GameCurrencyRewards FirstWinRewards;
    Zelkra::GameCurrencyRewards WinRewards; ///< For every later win.

private:
    std::vector<std::shared_ptr<UnitStack>> m_LevelStacks;
};

using LevelDefinitionsCollection = std::vector<Engine::Ref<ScriptableLevelDefinition>>;

class LevelDefinitions final : public Engine::Asset {
public:
    static void Describe(Engine::Class<LevelDefinitions>& type);

    /// None for an unknown id.
    Engine::Ref<ScriptableLevelDefinition> Get(int levelId) const;

    LevelDefinitionsCollection Levels;
};

} // namespace Dorevi
