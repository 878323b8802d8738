/*
 * Follows another object in fixed steps. When the target's position differs from the last goal, a
 * new goal is computed and the running tween gives way to one that starts from the follower's
 * present place. Enabling it or giving it an object can skip the easing and jump there.
 */
#include "framework/components/motion/FollowComponent.h"

using namespace Engine;

namespace Zelkra {

void FollowComponent::Describe(Class<FollowComponent>& type) {
    type.Field("ObjectToFollow", &FollowComponent::ObjectToFollow)
        .Field("FolowingTime", &FollowComponent::FolowingTime)
        .Field("ResetOnEnable", &FollowComponent::ResetOnEnable)
        .Field("ZIgnore", &FollowComponent::ZIgnore);
}
ENGINE_CLASS(FollowComponent, Component);

void FollowComponent::SetObjectToFollow(Ref<Transform> object, Vector3 offset) {
    ObjectToFollow = std::move(object);
    m_Offset = offset;
    // The offset has to be stored by now, since the jump already uses it. Without ResetOnEnable
    // nothing moves until the next fixed step.
    SetDefaultPosition();
}

void FollowComponent::SetDefaultPosition() {
    if (ResetOnEnable && ObjectToFollow) {
        // A tween left running would drag the object away from the place it jumps to.
        m_FollowingTween.Kill();
        m_Target = TargetPosition();
        GetTransform()->SetPosition(m_Target);
    }
}

void FollowComponent::EveryFixedStep() {
    // With an offset these never agree, so the tween starts again at every step and the follower eases in.
    if (!ObjectToFollow || Vector2(ObjectToFollow->Position()) == Vector2(m_Target)) {
        // Only x and y were compared, so without an offset a target that moves along z alone is
        // not followed until it also moves sideways.
        return;
    }
    m_Target = TargetPosition();
    m_FollowingTween.Kill();
    if (FolowingTime > 0) {
        m_FollowingTween = Tweens::Move(GetTransform(), m_Target, FolowingTime);
    } else {
        GetTransform()->SetPosition(m_Target);
    }
}

Vector3 FollowComponent::TargetPosition() const {
    const Vector3 target = ObjectToFollow->Position() + m_Offset;
    // With ZIgnore, a target at (3, 4, 5) and a follower at z 2 give (3, 4, 2).
    return ZIgnore ? Vector3(Vector2(target), GetTransform()->Position().z) : target;
}

} // namespace Zelkra
