#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Bursts out in a random direction, and then speeds to a goal. Speeds and accelerations are in units a frame.
class MoveFromCircle final : public Engine::Component {
public:
    static void Describe(Engine::Class<MoveFromCircle>& type);

    /// Just before its object is parked.
    Engine::Event<> SIGNAL_COMPLETED;
    /// In every frame in which it is near the goal.
    Engine::Event<> SIGNAL_BEFORE_FINISH;

    /// A flight in the world.
    void Init(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale);
    /// A flight in its parent's space.
    void LocalMove(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale);

private:
    void EveryFrame() override;
    void Launch(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale);
    void Finish();
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    float DistanceToGoal() const;

    Engine::Vector2 m_SpeedRange{0, 0.3f}; ///< Of the speed with which it sets out for the goal.

    bool m_Flying = false;
    bool m_LocalMove = false;
    float m_Accelreation = 0;
    Engine::Vector3 m_GoalPosition;
    Engine::Vector3 m_VectorPower; ///< The direction of the burst.
    float m_SecondPower = 0;       ///< Its strength, which dies away.
    float m_CurrentSpeed = 0;
    float m_LastDistace = 0;
};

} // namespace Zelkra
