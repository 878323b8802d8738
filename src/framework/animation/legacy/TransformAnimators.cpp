/*
 * Writes scale, position and angles to a target in each frame, in two independent components.
 * `TransformAnimator` keeps a separate cycle from 0 to 1 for scale, movement and limited rotation;
 * `Advance` moves a cycle on and `GetOverrideT` shapes it into the share used for interpolation.
 * `ScaleComponentOld` instead feeds one growing counter to a sine. Both spin freely through
 * `Turn`, which adds to the present angles. The mapper at the end takes the custom curve of a
 * `TransformAnimator` to the timing of its replacement.
 */
#include "framework/animation/legacy/TransformAnimators.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// The axes that are not chosen keep what they have.
Vector2 OnAxes(Vector2 current, Vector2 wanted, bool x, bool y) {
    return {x ? wanted.x : current.x, y ? wanted.y : current.y};
}

/// Angles are kept small, so that they stay exact.
void Turn(Transform& target, Vector3 degrees) {
    // Wraps by two whole turns, not one: 350 + 20 = 370 becomes -350. That also leaves the sine of
    // half the angle unchanged, which `ScaleComponentOld` tests; a step of 360 would reverse its
    // sign.
    target.SetLocalAngles(glm::mod(target.LocalAngles() + degrees + 360.0f, 720.0f) - 360.0f);
}

} // namespace

ENGINE_CLASS(UpdateInEditor, Component);

void TransformAnimator::Describe(Class<TransformAnimator>& type) {
    type.Field("Target", &TransformAnimator::m_Target)
        .Field("AnimationType", &TransformAnimator::m_AnimationType)
        .Field("CustomAnimation", &TransformAnimator::m_CustomAnimation)
        .Field("CustomCurve", &TransformAnimator::m_CustomCurve)
        .Field("AnimateRotation", &TransformAnimator::m_AnimateRotation)
        .Field("LimitRotation", &TransformAnimator::m_LimitRotation)
        .Field("AngleZLimitation", &TransformAnimator::m_AngleZLimitation)
        .Field("AngleZShift", &TransformAnimator::m_AngleZShift)
        .Field("RoationAxis", &TransformAnimator::m_RoationAxis)
        .Field("RotationSpeed", &TransformAnimator::m_RotationSpeed)
        .Field("AnimateScale", &TransformAnimator::m_AnimateScale)
        .Field("ScaleX", &TransformAnimator::m_ScaleX)
        .Field("ScaleY", &TransformAnimator::m_ScaleY)
        .Field("ScaleSpeed", &TransformAnimator::m_ScaleSpeed)
        .Field("ScaleSize", &TransformAnimator::m_ScaleSize)
        .Field("AnimateMove", &TransformAnimator::m_AnimateMove)
        .Field("MoveX", &TransformAnimator::m_MoveX)
        .Field("MoveY", &TransformAnimator::m_MoveY)
        .Field("MoveSpeed", &TransformAnimator::m_MoveSpeed)
        .Field("MoveSize", &TransformAnimator::m_MoveSize)
        .Field("StartingPosition", &TransformAnimator::m_StartingPosition)
        .Field("SetCustomPositions", &TransformAnimator::m_SetCustomPositions)
        .Field("StartPosition", &TransformAnimator::m_StartPosition)
        .Field("EndPosition", &TransformAnimator::m_EndPosition);
}
ENGINE_CLASS(TransformAnimator, UpdateInEditor);

float TransformAnimator::GetOverrideT(float t) const {
    // A custom curve takes precedence over the animation type, and its result is not clamped here.
    if (m_CustomAnimation) {
        return m_CustomCurve.Evaluate(t);
    }
    switch (m_AnimationType) {
    case ANIMATION_TYPE::SIN:
        // Begins halfway: the share 0 gives 0.5, a quarter gives about 1 and three quarters about
        // 0.
        return Clamp01((std::sin(t * 6.283f) + 1) * 0.5f);
    case ANIMATION_TYPE::HALF_SIN:
        // Rises from 0 to 1 at mid-cycle and falls back, so the cycle repeats without a jump.
        return Clamp01(std::sin(t * 3.1415f));
    case ANIMATION_TYPE::QUATER_SIN:
        // Falls from 1 to about 0, then jumps back to 1 when the cycle wraps.
        return Clamp01(std::cos(t * 1.57079f));
    case ANIMATION_TYPE::DIGITAL:
        // Exactly 0.5 still belongs to the low half.
        return t > 0.5f ? 1 : 0;
    }
    return Clamp01(t);
}

// Also makes the origin the start of later moves. The cycles are left alone, so the animation goes
// on from the share it had reached.
void TransformAnimator::ResetToDefault() {
    Target().SetLocalPosition({});
    Target().SetLocalScale(1);
    Target().SetLocalAngles({});
    m_StartingPosition = {};
}

float TransformAnimator::Advance(float& cycle, float seconds) const {
    // A duration of 0 would divide by zero, so it holds the cycle at its beginning. Otherwise the
    // excess is carried over: 0.9 with a frame of 0.1 s and a duration of 0.5 s gives 1.1, which
    // wraps to 0.1.
    cycle = seconds == 0 ? 0 : Repeat(cycle + GetDeltaTime() / seconds, 1);
    return GetOverrideT(cycle);
}

void TransformAnimator::Update2() {
    // With both axes off, the scale cycle stands still as well.
    if (m_AnimateScale && (m_ScaleX || m_ScaleY)) {
        const Vector2 scale(Lerp(m_ScaleSize.x, m_ScaleSize.y, Advance(m_ScaleCycle, m_ScaleSpeed)));
        Target().SetLocalScale({OnAxes(Target().LocalScale(), scale, m_ScaleX, m_ScaleY), 0});
    }
    if (m_AnimateMove) {
        Move(Advance(m_MoveCycle, m_MoveSpeed));
    }
    // `Rotate` divides by the speed when it spins freely, so 0 must not get through.
    if (m_AnimateRotation && m_RotationSpeed != 0) {
        Rotate();
    }
}

void TransformAnimator::Move(float t) {
    // Custom positions are interpolated on all three axes and ignore the axis switches and the
    // direction flag.
    if (m_SetCustomPositions) {
        Target().SetLocalPosition(Lerp(m_StartPosition, m_EndPosition, t));
        return;
    }
    const Vector2 wanted = Lerp(m_StartingPosition, m_StartingPosition + m_MoveSize, m_PositiveMove ? t : 1 - t);
    const Vector2 position = OnAxes(Target().LocalPosition(), wanted, m_MoveX, m_MoveY);
    Target().SetLocalPosition({position, 0});

    const Vector2 moved = position - m_StartingPosition;
    if (std::abs(moved.x) >= m_MoveSize.x || std::abs(moved.y) >= m_MoveSize.y) {
        m_PositiveMove = false;
    }
    // Comes second and so overrides the test above: starting from (0, 0) with a `m_MoveSize` of
    // (10, 0), a target at (10, 0) meets both and ends up with the flag true.
    if (moved.x <= 0 || moved.y <= 0) {
        m_PositiveMove = true;
    }
}

void TransformAnimator::Rotate() {
    if (m_LimitRotation) {
        const float t = Advance(m_RotationCycle, m_RotationSpeed);
        // Sets the angle outright instead of adding to it: for limits -90 and 90, a shift of 10
        // and a share of 0.75 it is 55.
        Target().SetAngles({0, 0, Lerp(m_AngleZLimitation.x, m_AngleZLimitation.y, t) + m_AngleZShift});
    } else {
        // The speed is seconds per turn: 2 with a frame of 0.5 s adds 90 degrees, and a negative
        // speed turns the other way. The length of the axis multiplies the step.
        Turn(Target(), m_RoationAxis * (GetDeltaTime() * 360 / m_RotationSpeed));
    }
}

void ScaleComponentOld::Describe(Class<ScaleComponentOld>& type) {
    type.Field("MoveType", &ScaleComponentOld::m_MoveType)
        .Field("AnimateRotation", &ScaleComponentOld::m_AnimateRotation)
        .Field("RotationSpeed", &ScaleComponentOld::m_RotationSpeed)
        .Field("AnimateScale", &ScaleComponentOld::m_AnimateScale)
        .Field("ScaleX", &ScaleComponentOld::m_ScaleX)
        .Field("ScaleY", &ScaleComponentOld::m_ScaleY)
        .Field("ScaleSpeed", &ScaleComponentOld::m_ScaleSpeed)
        .Field("ScaleSize", &ScaleComponentOld::m_ScaleSize)
        .Field("EnableInAngle", &ScaleComponentOld::m_EnableInAngle)
        .Field("DotationInAngle", &ScaleComponentOld::m_DotationInAngle)
        .Field("Target", &ScaleComponentOld::m_Target);
}
ENGINE_CLASS(ScaleComponentOld, UpdateInEditor);

void ScaleComponentOld::Update2() {
    Transform& target = m_Target ? *m_Target : *GetTransform();
    if (m_AnimateScale && m_ScaleSpeed != 0) {
        // The counter is in radians, one for each `m_ScaleSpeed` seconds. At 0.5 the smooth swing
        // repeats after about 3.14 s and the bounce after 1.57 s.
        m_Interator += GetDeltaTime() / m_ScaleSpeed;
        const float t = m_MoveType == 0 ? (std::sin(m_Interator) + 1) / 2 : std::sin(std::fmod(m_Interator, 3.14f));
        const Vector2 scale(Lerp(m_ScaleSize.x, m_ScaleSize.y, t));
        target.SetLocalScale({OnAxes(target.LocalScale(), scale, m_ScaleX, m_ScaleY), 1});
    }
    if (m_AnimateRotation && m_RotationSpeed != 0) {
        Turn(target, {0, 0, GetDeltaTime() * 360 / m_RotationSpeed});
    }
    if (m_EnableInAngle) {
        // Read after the turn above, so the jump happens in the same frame that passes the limit.
        // With a limit of 0.5 and a positive speed, that is just beyond 60 degrees.
        const float reached = std::sin(target.LocalAngles().z * DegreesToRadians / 2);
        if (m_RotationSpeed < 0 ? reached < m_DotationInAngle.y : reached > m_DotationInAngle.y) {
            // A negative first number gives -180. The x and y angles are cleared too.
            target.SetLocalAngles({0, 0, 180 * glm::sign(m_DotationInAngle.x)});
        }
    }
}

// The target path starts with the field name that `TransformAnimatorUltimate::Describe` registers,
// so the two must be renamed together.
TransofmAnimatorMapper::TransofmAnimatorMapper() {
    CreateMap()
        .From([](const TransformAnimator& old) { return Codec<Curve>::Write(old.CustomCurve()); })
        .To("GlobalTimeSettings.EaseCurve");
}

} // namespace Zelkra
