#pragma once

#include "engine/Engine.h"

namespace Engine {
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace Dorevi {

/// Plays a unit's figure, and tells the rules how long its moves take. Times are seconds of battle time.
class IUnitAnimator {
public:
    virtual ~IUnitAnimator() = default;

    virtual void Initialize(Engine::Ref<Engine::AnimatorController> controller) = 0;
    virtual void SetOrienationFlip(bool flipped) = 0;
    /// Puts its breathing out of step with that of like units.
    virtual void SetRandomSeed() = 0;
    virtual void OvverideClip(const std::string& clipName, Engine::Ref<Engine::AnimationClip> clip) = 0;

    /// From the start of an attack to the moment when it lands.
    virtual float GetHitTime() const = 0;
    virtual float GetAttackLenght() const = 0;
    virtual float GetFlippingLenght() const = 0;

    virtual void SetAttacking(bool attacking) = 0;
    virtual void SetDefending(bool defending) = 0;
    /// Turns it round, to face an enemy behind it.
    virtual void SetFlipped(bool flip) = 0;
    virtual bool IsFlipped() const = 0;
    /// `speed` is the time that one step takes.
    virtual void SetMoving(bool moving, float speed) = 0;
    virtual void Reset() = 0;
};

} // namespace Dorevi
