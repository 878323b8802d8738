/*
 * Bundles the details that go with a unit's events, such as who struck whom, the path walked or
 * the expected damage, as plain data without behaviour.
 */
#pragma once

#include "battle/units/AttackResult.h"

namespace Dorevi {

class Cell;
class IUnit;

struct AttackEventArgs {
    Engine::Ref<IUnit> Attacker; ///< Empty for a spell.
    Engine::Ref<IUnit> Defender;
    AttackResult Damage;
};

// Has no field for the dead unit, because UnitDestroyed passes it as the first argument.
struct UnitDiedEventArgs {
    AttackResult Damage; ///< The hit that destroyed the unit.
};

struct MovementEventArgs {
    Engine::Ref<Cell> OriginCell;
    Engine::Ref<Cell> DestinationCell;
    std::vector<Engine::Ref<Cell>> Path;
    bool StillMoving = false;
};

struct TargetPreviewArgs {
    Engine::Ref<IUnit> Target;
    AttackPrewiev Preview;
};

struct UnitCreatedEventArgs {
    Engine::Ref<Engine::Transform> Unit;
};

} // namespace Dorevi
