#pragma once

#include "battle/effects/UnitEffectPrefab.h"
#include "battle/units/IUnit.h"

namespace Engine {
class LightningBolt;
class ParticleSystem;
} // namespace Engine

namespace Dorevi {

/// An effect that travels to a target, its right side ahead.
///
/// Distances and shifts are in its parent's space, which on the canvas means reference pixels. `toShift` is added to
/// the target's position, and `fromShift` to its own.
class TargettedEffectPrefab : public UnitEffectPrefab {
public:
    using Target = Engine::Ref<Engine::Transform>;

    static void Describe(Engine::Class<TargettedEffectPrefab>& type);

    /// With the travel of the present shot.
    float WaitTime() const override { return m_ReachTime + UnitEffectPrefab::WaitTime(); }
    /// Sets off, and lives on for its length after it has arrived.
    virtual void Shoot(Target target, Engine::Vector3 toShift, Engine::Vector3 fromShift);
    /// Sets off, and lives only for its length from now.
    void LocalShoot(Target target, Engine::Vector3 toShift, Engine::Vector3 fromShift);
    void Reset() override;

protected:
    Engine::Vector3 PlaceOf(const Target& target) const;
    float DistanceTo(const Target& target) const;
    /// Moves by `fromShift`, and turns towards the shifted target.
    void Aim(const Target& target, Engine::Vector3 toShift, Engine::Vector3 fromShift);
    void SetAliveTime(float reachTime);
    /// The travel, over `m_ReachTime` and eased by the curve.
    Engine::Tween DoShoot(const Target& target, Engine::Vector3 toShift);
    void ReachTarget(Engine::Vector3 place);

    float m_DurationXDistance = 0.001f; ///< Seconds for each pixel.
    float m_ReachTime = 0;              ///< Seconds that the present shot travels.

private:
    Engine::DataEvent<> m_OnReachTarget;
    Engine::Curve m_Curve = Engine::Curve::Linear(0, 0, 1, 1);
};

/// What a shooter shoots. It has a pool of its own.
class ProjectilePrefab final : public TargettedEffectPrefab {
public:
    static void Describe(Engine::Class<ProjectilePrefab>& type);

    /// Turns it half round for a shooter of the right-hand side, if it is `OrientationBased`.
    void SetOrientation(UnitOrientation orientation);
    /// Flies at an even speed, while its offset parts rise and fall in an arc. A caller that knows it only as a
    /// `TargettedEffectPrefab` gets the plain flight.
    void LocalShoot(Target target, Engine::Vector3 toShift, Engine::Vector3 fromShift);
    void Reset() override;

private:
    Engine::Ref<UnitEffectPrefab> TakeFromPool(Engine::Ref<Engine::Transform> parent) override;
    void ReturnToPool(Moment moment) override;
    void PlaceOffsetParts(float lift, float slope);

    float m_Speed = 0.001f; ///< Seconds for each pixel.
    std::vector<Engine::Ref<Engine::Transform>> m_OffsetParts;
    float m_Offset = 0;                   ///< The arc's height, as a share of the distance.
    Engine::Curve m_OffsetAnimationCurve; ///< The arc, from time 0 to 1.
    bool m_OrientationBased = false;
};

/// A bolt that stands between caster and target for the time of the travel.
class LighningEffectPrefab final : public TargettedEffectPrefab {
public:
    static void Describe(Engine::Class<LighningEffectPrefab>& type);

    void Shoot(Target target, Engine::Vector3 toShift, Engine::Vector3 fromShift) override;
    void Reset() override;

private:
    Engine::Ref<Engine::LightningBolt> m_Lighnting;
};

/// Travels as one particle, always at a thousand pixels a second. It lives only for its length.
class ParticleEmitPrefab final : public TargettedEffectPrefab {
public:
    static void Describe(Engine::Class<ParticleEmitPrefab>& type);

    void Shoot(Target target, Engine::Vector3 toShift, Engine::Vector3 fromShift) override;

private:
    Engine::Ref<Engine::ParticleSystem> m_Particles;
};

} // namespace Dorevi
