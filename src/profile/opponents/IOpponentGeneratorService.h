#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

class CardsPlayerHero;
struct BattleSetup;
struct HeroSetup;

struct GeneratedOponent {
    std::shared_ptr<CardsPlayerHero> OponentHero; ///< With its army and its spells.
    float CastChance = 0;                         ///< From 0 to 1.
    bool ShowHero = true;
};

class IOpponentGeneratorService : public virtual Zelkra::IService {
public:
    /// For an arena fight of the player as things stand.
    virtual GeneratedOponent GetMeOpponent() = 0;
    /// For a fight on the map.
    virtual GeneratedOponent CreateArmyOpponent(const BattleSetup& battleSetup, const HeroSetup& heroSetup) = 0;
};

} // namespace Dorevi
