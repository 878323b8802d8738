/*
 * Flies an object from a random spot around its start to a goal, then removes it. Two movements
 * add up in each frame: a burst outwards that dies down, and a pull towards the goal that gains
 * speed. Init works in world space and LocalMove in the parent's, and both hand over to Launch.
 * The flight ends on arrival or when it has passed the goal, and the object goes back to its pool
 * or is destroyed.
 */
#include "framework/components/motion/MoveFromCircle.h"

#include "framework/core/helpers/MathHelper.h"
#include "framework/core/pooling/SceneObjectPool.h"
#include "framework/core/screen/CanvasScalerCustom.h"
#include "framework/core/screen/ScreenSizeHelper.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr float ScatterRadius = 50;
constexpr float WeakestBurst = 3, StrongestBurst = 4.5f;
constexpr float BurstDecay = 0.15f;
/// Within this distance of the goal it shrinks.
constexpr float NearDistance = 100;
constexpr float SmallestScale = 0.7f;

} // namespace

void MoveFromCircle::Describe(Class<MoveFromCircle>& type) {
    type.Field("SpeedRange", &MoveFromCircle::m_SpeedRange);
}
ENGINE_CLASS(MoveFromCircle, Component);

void MoveFromCircle::Init(Vector3 start, Vector3 goal, float acceleration, float initScale) {
    // The space must be chosen before Launch, which already reads and writes the position through
    // it.
    m_LocalMove = false;
    Launch(start, goal, acceleration * static_cast<float>(ScreenSizeHelper::GetDevicePixelRatio()), initScale);
}

void MoveFromCircle::LocalMove(Vector3 start, Vector3 goal, float acceleration, float initScale) {
    const Ref<CanvasScalerCustom> scaler = CanvasScalerCustom::Instance();
    m_LocalMove = true;
    // Without a scaler the acceleration is taken as it is.
    Launch(start, goal, scaler ? acceleration * scaler->CanvasScaleY() : acceleration, initScale);
}

void MoveFromCircle::Launch(Vector3 start, Vector3 goal, float acceleration, float initScale) {
    RandomSource& chance = Random::Cosmetic();
    GetTransform()->SetLocalScale(initScale);
    m_VectorPower = MathHelper::VectorFromAngle(chance.Range(0.0f, 360.0f));
    // The burst later pushes in this same direction, so the object keeps moving away from the
    // start on the side where it appeared.
    SetPosition(start + m_VectorPower * chance.Range(0.0f, ScatterRadius));

    m_GoalPosition = goal;
    m_SecondPower = chance.Range(WeakestBurst, StrongestBurst);
    m_CurrentSpeed = chance.Range(m_SpeedRange.x, m_SpeedRange.y);
    m_Accelreation = acceleration;
    // Measured after the object was placed, so the first frame compares with its real starting
    // distance.
    m_LastDistace = DistanceToGoal();
    m_Flying = true;
}

void MoveFromCircle::EveryFrame() {
    if (!m_Flying) {
        return;
    }
    // Speed and burst change by frame, not by elapsed time. A burst of 3 that loses 0.15 a frame
    // lasts about 20 frames, one of 4.5 about 30.
    m_CurrentSpeed += m_Accelreation;
    m_SecondPower = std::max(m_SecondPower - BurstDecay, 0.0f);
    const Vector3 direction = MathHelper::VectorDirectionFromPosition(Position(), m_GoalPosition);
    SetPosition(Position() + m_VectorPower * m_SecondPower + direction * m_CurrentSpeed);

    const float distance = DistanceToGoal();
    // The exchange stores the new distance and returns the old one. With a speed of 30 and the
    // goal 10 away, the object lands 20 beyond it, and 20 > 10 tells that it went past.
    const bool hasOvershot = distance > std::exchange(m_LastDistace, distance);
    if (distance < NearDistance) {
        // At a distance of 85 the scale is 0.85, and from 70 inwards it stays at 0.7. It replaces
        // the initial scale instead of multiplying it. The signal below is raised in each frame
        // spent this near, so listeners must bear repeats.
        GetTransform()->SetLocalScale(std::max(distance / NearDistance, SmallestScale));
        SIGNAL_BEFORE_FINISH.Raise();
    }
    // The burst can carry the object away from the goal, which would look like having passed it,
    // so the flight cannot end until the burst has nearly died down.
    if ((distance < 1 || hasOvershot) && m_SecondPower < BurstDecay) {
        Finish();
    }
}

void MoveFromCircle::Finish() {
    // Cleared first, so that no further frame moves the object or finishes it again. A later
    // Launch sets it once more, which lets a pooled object fly again.
    m_Flying = false;
    // It leaves the screen even if a listener fails.
    Catching("the end of a flight", [this] { SIGNAL_COMPLETED.Raise(); });
    if (const auto poolable = GetComponent<PoolableSceneObject>()) {
        poolable->Destroy();
    } else {
        GetSceneObject()->Destroy();
    }
}

Vector3 MoveFromCircle::Position() const {
    return m_LocalMove ? GetTransform()->LocalPosition() : GetTransform()->Position();
}

void MoveFromCircle::SetPosition(Vector3 position) {
    if (m_LocalMove) {
        GetTransform()->SetLocalPosition(position);
    } else {
        GetTransform()->SetPosition(position);
    }
}

float MoveFromCircle::DistanceToGoal() const {
    // Depth is left out, so a goal at another z can still be reached.
    return glm::distance(Vector2(Position()), Vector2(m_GoalPosition));
}

} // namespace Zelkra
