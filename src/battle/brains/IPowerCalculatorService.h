#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class IPlayerHero;
class IUnitTemplate;

/// Scores that make units, armies and spell books comparable.
class IPowerCalculatorService {
public:
    virtual ~IPowerCalculatorService() = default;

    /// The power of one creature of the template's card at that level.
    virtual float ComputeUnitScore(const IUnitTemplate& unit, int level) const = 0;
    virtual float ComputeHeroArmyScore(const IPlayerHero& hero) const = 0;
    virtual float ComputeHeroSpellBookScore(const IPlayerHero& hero) const = 0;
};

} // namespace Dorevi
