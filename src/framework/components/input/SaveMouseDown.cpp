/*
 * Turns presses on a collider into down, up, click and hold events. OnColliderDown records time
 * and place, against which OnColliderUp tests for a click and EveryFrame for a hold.
 */
#include "framework/components/input/SaveMouseDown.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;

namespace Zelkra {

namespace {

Vector2 PointerInWorld() {
    return Camera::Main()->ScreenToWorld({Input::PointerPosition(), 0});
}

} // namespace

void SaveMouseDown::Describe(Class<SaveMouseDown>& type) {
    type.Field("HoldTime", &SaveMouseDown::m_HoldTime)
        .Field("Distance", &SaveMouseDown::m_Distance)
        .Field("Trigger", &SaveMouseDown::m_Trigger);
}
ENGINE_CLASS(SaveMouseDown, Component);

void SaveMouseDown::WhenCreated() {
    if (const auto scaler = CanvasScalerCustom::Instance()) {
        m_Distance *= scaler->CanvasScaleX();
    }
}

void SaveMouseDown::OnColliderDown() {
    DOWN.Raise();
    m_MouseDown = m_CanDispatchHold = true;
    m_StartTime = Time::RealSinceStart();
    m_StartPosition = PointerInWorld();
}

void SaveMouseDown::OnColliderUp() {
    UP.Raise();
    // Only the distance at release counts, not the path: a pointer that strayed and came back in
    // time still clicks.
    if (m_MouseDown && SecondsPressed() < DRAG_TIME && HasStayed()) {
        ForgetPress();
        CLICK.Raise();
        m_Trigger.Raise();
    }
}

void SaveMouseDown::EveryFrame() {
    if (m_CanDispatchHold && SecondsPressed() >= m_HoldTime) {
        // Cleared even if the pointer has strayed, so each press gets one test and coming back
        // later raises no hold.
        m_CanDispatchHold = false;
        if (HasStayed()) {
            HOLD.Raise();
        }
    }
    // Ends a press whose release did not become a click.
    if (m_MouseDown && Input::PointerWentUp()) {
        ForgetPress();
    }
}

double SaveMouseDown::SecondsPressed() const {
    return (Time::RealSinceStart() - m_StartTime).TotalSeconds();
}

bool SaveMouseDown::HasStayed() const {
    return glm::distance(PointerInWorld(), m_StartPosition) <= m_Distance;
}

} // namespace Zelkra
