/*
 * Moves effects from where they stand to a target, in the space of their parent. A shot aims
 * first, then works out its travel time, then starts tweens that end in ReachTarget. The order
 * matters, because Aim shifts the start from which the distance is measured, and the tweens read
 * m_ReachTime when they are made. The tweens belong to the effect, so that Reset can stop them
 * before the copy is used again.
 */
#include "battle/effects/TargettedEffects.h"

#include "battle/effects/EffectPools.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/effects/LightningBolt.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;

namespace Dorevi {

void TargettedEffectPrefab::Describe(Class<TargettedEffectPrefab>& type) {
    type.Field("DurationXDistance", &TargettedEffectPrefab::m_DurationXDistance)
        .Field("OnReachTarget", &TargettedEffectPrefab::m_OnReachTarget)
        .Field("Curve", &TargettedEffectPrefab::m_Curve);
}
ENGINE_CLASS(TargettedEffectPrefab, UnitEffectPrefab);

void TargettedEffectPrefab::Shoot(Target target, Vector3 toShift, Vector3 fromShift) {
    LocalShoot(target, toShift, fromShift);
    SetAliveTime(m_ReachTime);
}

// Leaves the life time as Reset set it, so the length must cover the travel, or the effect goes
// back to its pool on the way.
void TargettedEffectPrefab::LocalShoot(Target target, Vector3 toShift, Vector3 fromShift) {
    Aim(target, toShift, fromShift);
    m_ReachTime = m_DurationXDistance * DistanceTo(target);
    DoShoot(target, toShift);
}

void TargettedEffectPrefab::Reset() {
    // A tween left over from the last shot would go on moving the copy in its next use, and would
    // report an arrival.
    Tweens::Kill(this);
    GetTransform()->SetLocalAngles({});
    UnitEffectPrefab::Reset();
}

// Needs a parent, as the result is in the parent's space. The target's depth is dropped, so the
// place has a z of 0.
Vector3 TargettedEffectPrefab::PlaceOf(const Target& target) const {
    const Transform& parent = *GetTransform()->Parent();
    // A hero's spell starts on the interface, which shares no coordinates with the field but those of the screen.
    if (const auto here = Canvas::Of(parent), there = Canvas::Of(*target); here && there && here != there) {
        return {ScreenToLocal(parent, LocalToScreen(*target)), 0};
    }
    return {Vector2(parent.ToLocal(target->Position())), 0};
}

// Measured flat and to the target's own place: toShift does not count, but a fromShift that Aim
// has already applied does.
float TargettedEffectPrefab::DistanceTo(const Target& target) const {
    return glm::distance(Vector2(PlaceOf(target)), Vector2(GetTransform()->LocalPosition()));
}

// The angle is taken from the shifted start to the shifted target. A way of 100 right and 100 up
// gives 45 degrees, and one straight to the left gives 180.
void TargettedEffectPrefab::Aim(const Target& target, Vector3 toShift, Vector3 fromShift) {
    const Vector3 start = GetTransform()->LocalPosition() + fromShift;
    const Vector3 way = PlaceOf(target) + toShift - start;
    GetTransform()->SetLocalPosition(start);
    GetTransform()->SetLocalAngles({0, 0, std::atan2(way.y, way.x) * RadiansToDegrees});
}

// Also stores the travel time, which DoShoot and WaitTime read, so call it before the travel
// starts.
void TargettedEffectPrefab::SetAliveTime(float reachTime) {
    m_ReachTime = reachTime;
    SetLiveTime(reachTime + Lenght());
}

Tween TargettedEffectPrefab::DoShoot(const Target& target, Vector3 toShift) {
    // The end is fixed at the start of the shot, so a target that moves later is not followed. The
    // tween is returned so that a caller can replace its easing.
    const Vector3 end = PlaceOf(target) + toShift;
    return Tweens::LocalMove(GetTransform(), end, m_ReachTime).SetEase(m_Curve).SetOwner(this).OnComplete([this, end] {
        ReachTarget(end);
    });
}

// A bolt has not moved until now, so this is what brings it to the target. The event comes last,
// so that its listeners find the effect in place and upright.
void TargettedEffectPrefab::ReachTarget(Vector3 place) {
    GetTransform()->SetLocalPosition(place);
    GetTransform()->SetLocalAngles({}); // So that the sparks of its impact fall downwards.
    m_OnReachTarget.Raise();
}

void ProjectilePrefab::Describe(Class<ProjectilePrefab>& type) {
    type.Field("Speed", &ProjectilePrefab::m_Speed)
        .Field("OffsetParts", &ProjectilePrefab::m_OffsetParts)
        .Field("Offset", &ProjectilePrefab::m_Offset)
        .Field("OffsetAnimationCurve", &ProjectilePrefab::m_OffsetAnimationCurve)
        .Field("OrientationBased", &ProjectilePrefab::m_OrientationBased);
}
ENGINE_CLASS(ProjectilePrefab, TargettedEffectPrefab);

void ProjectilePrefab::SetOrientation(UnitOrientation orientation) {
    if (m_OrientationBased) {
        const int sign = SignOf(orientation);
        // Flipping x and y together is a half turn, where flipping one of them would mirror the
        // picture.
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Vector3(sign, sign, 1));
    }
}

void ProjectilePrefab::LocalShoot(Target target, Vector3 toShift, Vector3 fromShift) {
    Aim(target, toShift, fromShift);
    const float distance = DistanceTo(target);
    SetAliveTime(distance * m_Speed);

    // Flying left it is upside down, but the arc must still rise.
    const bool upsideDown = (std::abs(GetTransform()->LocalAngles().z) > 90) != (GetTransform()->LocalScale().y < 0);
    // At an angle of 180 with an unflipped scale the lift is negative, and the half turn makes it
    // rise again. A flipped scale cancels that turn, so the lift stays positive.
    const float height = upsideDown ? -m_Offset : m_Offset;
    const auto followArc = [=, this](float share) {
        constexpr float step = 0.01f;
        const Curve& arc = m_OffsetAnimationCurve;
        // The slope of the arc from two samples close to the point. Lift and way both grow with
        // the distance, so it drops out of the angle: an offset of 0.25 where the arc climbs by 2
        // gives a slope of 0.5, about 27 degrees. At a distance of 400, an arc value of 1 lifts by
        // 100 pixels.
        const float slope = (arc.Evaluate(share + step) - arc.Evaluate(share - step)) / (2 * step);
        PlaceOffsetParts(distance * height * arc.Evaluate(share), height * slope);
    };
    // Both tweens run evenly over the same time, so the share of the arc matches the share of the
    // way. An easing on just one of them would bend the path and spoil the angles.
    Tweens::Between(this, 0.0f, 1.0f, m_ReachTime, followArc).SetEase(Ease::Linear);
    DoShoot(target, toShift).SetEase(Ease::Linear);
}

void ProjectilePrefab::PlaceOffsetParts(float lift, float slope) {
    // Sets the whole local position and does not add to it, so any place of their own that the
    // parts had is lost.
    for (const Ref<Transform>& part : m_OffsetParts) {
        part->SetLocalPosition({0, lift, 0});
        part->SetLocalAngles({0, 0, std::atan(slope) * RadiansToDegrees});
    }
}

void ProjectilePrefab::Reset() {
    // A flight that was cut short leaves the parts in mid-arc.
    PlaceOffsetParts(0, 0);
    TargettedEffectPrefab::Reset();
}

// ShowUnder comes through here, so projectiles use their own pool. ReturnToPool must name the same
// one.
Ref<UnitEffectPrefab> ProjectilePrefab::TakeFromPool(Ref<Transform> parent) {
    return ProjectilePrefabPool::Instance()->GetEffect(this, parent);
}

void ProjectilePrefab::ReturnToPool(Moment moment) {
    ReturnTo(ProjectilePrefabPool::Instance(), this, moment);
}

void LighningEffectPrefab::Describe(Class<LighningEffectPrefab>& type) {
    type.Required("Lighnting", &LighningEffectPrefab::m_Lighnting);
}
ENGINE_CLASS(LighningEffectPrefab, TargettedEffectPrefab);

// The effect itself stays with the caster while the bolt stands. The bolt's ends are offsets from
// this object in world size: 200 pixels under a parent scaled by 0.5 become 100.
void LighningEffectPrefab::Shoot(Target target, Vector3 toShift, Vector3 fromShift) {
    SetAliveTime(m_DurationXDistance * DistanceTo(target));
    const Vector3 end = PlaceOf(target);
    const Vector3 toWorld = GetTransform()->Parent()->WorldScale();
    m_Lighnting->SetStart(GetSceneObject(), fromShift * toWorld);
    m_Lighnting->SetEnd(GetSceneObject(), (end + toShift - GetTransform()->LocalPosition()) * toWorld);
    m_Lighnting->SetObjectActive(true);
    Tweens::DelayedCall(this, m_ReachTime, [this, end] {
        m_Lighnting->SetObjectActive(false);
        ReachTarget(end);
    });
}

void LighningEffectPrefab::Reset() {
    // The base Reset stops the delayed call that would have put the bolt out, so it is done here.
    m_Lighnting->SetObjectActive(false);
    TargettedEffectPrefab::Reset();
}

void ParticleEmitPrefab::Describe(Class<ParticleEmitPrefab>& type) {
    type.Required("Particles", &ParticleEmitPrefab::m_Particles);
}
ENGINE_CLASS(ParticleEmitPrefab, TargettedEffectPrefab);

void ParticleEmitPrefab::Shoot(Target target, Vector3 toShift, Vector3 fromShift) {
    Aim(target, toShift, fromShift);
    // Uses a fixed rate in place of m_DurationXDistance, and counts toShift in: 600 pixels take
    // 0.6 seconds. The particle gets the same time as its lifetime, set before it is emitted, so
    // that it goes out on arrival.
    m_ReachTime = 0.001f * glm::distance(GetTransform()->LocalPosition(), PlaceOf(target) + toShift);
    m_Particles->SetStartLifetime(m_ReachTime);
    m_Particles->Emit(1);
    DoShoot(target, toShift);
}

} // namespace Dorevi
