#pragma once

#include "engine/Engine.h"
#include "engine/input/Pointer.h"

namespace Zelkra {

/// Tells clicks and holds from drags on the collider of its object.
class SaveMouseDown final : public Engine::Component, public virtual Engine::IColliderHandler {
public:
    static void Describe(Engine::Class<SaveMouseDown>& type);

    /// The longest press that is a click, in seconds.
    static constexpr float DRAG_TIME = 0.7f;

    Engine::Event<> CLICK, DOWN, UP, HOLD;

    void SetHoldTime(float seconds) { m_HoldTime = seconds; }

    void OnColliderDown() override;
    void OnColliderUp() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { ForgetPress(); }
    void EveryFrame() override;
    void ForgetPress() { m_MouseDown = m_CanDispatchHold = false; }
    double SecondsPressed() const;
    bool HasStayed() const;

    float m_HoldTime = 0.25f;
    float m_Distance = 15; ///< How far the pointer may stray, in units of the world.
    Engine::DataEvent<> m_Trigger;

    bool m_MouseDown = false;
    bool m_CanDispatchHold = false;
    Engine::TimeSpan m_StartTime;
    Engine::Vector2 m_StartPosition;
};

} // namespace Zelkra
