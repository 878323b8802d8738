#pragma once

#include "battle/units/UnitTemplate.h"
#include "profile/army/Army.h"

namespace Dorevi {

/// What one creature adds to an army's power.
struct UnitCost {
    static void Describe(Engine::Class<UnitCost>& type);

    Engine::Ref<UnitTemplate> Unit;
    float Cost = 0;
};

class UnitCosts final : public Engine::Asset {
public:
    static void Describe(Engine::Class<UnitCosts>& type);

    /// Throws unless that very template is listed.
    float Get(const IUnitTemplate& unit) const;

    std::vector<UnitCost> Costs;
};

/// An army of plain templates, which have no cards.
class UnitArmy final : public BaseArmy<UnitStack> {
public:
    using BaseArmy::BaseArmy;

    float GetArmyPower(const UnitCosts& costs) const;
    std::shared_ptr<UnitArmy> Clone() const { return std::make_shared<UnitArmy>(CloneStacks()); }
};

} // namespace Dorevi
