#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

/// What one hit does to a stack.
struct AttackResult {
    float Damage = 0;     ///< Health lost by the creature that is on top once `StackDead` are gone.
    float FullDamage = 0; ///< Of the whole hit.
    int StackDead = 0;    ///< Whole creatures killed.
    bool IsCounter = false;
    bool CanotRetaliate = false;
    bool IsCriticalHit = false;
    bool IsCriticalMiss = false;
    bool Failed = false; ///< No attack took place.

    std::string ToString() const {
        return Engine::Format("Damage {0}, Dead {1} counter {2} {3}", Damage, StackDead, IsCounter,
                              IsCriticalHit ? "CRITICAL" : "");
    }
};

/// The range of outcomes that is shown over a possible target.
struct AttackPrewiev {
    AttackResult Minimum;
    AttackResult Maximum;
    Engine::Ref<Engine::Sprite> AttackIcon;
    float Resistance = 0; ///< To a spell, in percent.
};

} // namespace Dorevi
