#pragma once

#include "battle/spells/HeroSpell.h"
#include "battle/turns/CombatEvents.h"

namespace Dorevi {

class CardsPlayerHero;

/// How one battle was played, as the battle screen records it.
struct BattleStatistics {
    CombatEndedEvent Result; ///< So far, if the battle was left.
    int Speed = 0;           ///< The last setting, 1 to 3.
    bool AutoFight = false;  ///< The last setting.
    int SpellsUsed = 0;      ///< By the player.
    int Rank = 0;            ///< Of the arena.
    Engine::TimeSpan Duration;
    int Turns = 0; ///< Without the one in which it ended.
    std::shared_ptr<CardsPlayerHero> Player;
    std::set<SpellType> UsedSpellTypes;
};

} // namespace Dorevi
