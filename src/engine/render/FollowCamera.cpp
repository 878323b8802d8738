/*
 * Moves a focus point towards the target after each frame and places the camera so that the focus
 * shows at the chosen screen position. The focus is kept apart from the camera's position, so the
 * offset is never damped.
 */
#include "engine/render/FollowCamera.h"

#include "engine/app/MainLoop.h"
#include "engine/render/Camera.h"

namespace Engine {

void FollowCamera::Describe(Class<FollowCamera>& type) {
    type.Required("Target", &FollowCamera::m_Target)
        .Field("ScreenPosition", &FollowCamera::m_ScreenPosition)
        .Field("Damping", &FollowCamera::m_Damping);
}
ENGINE_CLASS(FollowCamera, Component);

Ref<Camera> FollowCamera::Lens() const {
    return GetComponent<Camera>();
}

void FollowCamera::WhenEnabled() {
    m_Focus = m_Target->Position();
    Frame();
}

void FollowCamera::AfterEveryFrame() {
    constexpr float CloseEnough = 0.002f;
    const Vector2 target = m_Target->Position();
    const bool arrives = m_Damping <= 0 || glm::distance(m_Focus, target) < CloseEnough;
    // The share of the gap that stays depends on elapsed time, not on the number of frames: after
    // `m_Damping` seconds about 37% is left. No damping counts as arrived, which also avoids
    // dividing by zero.
    m_Focus = arrives ? target : Lerp(target, m_Focus, std::exp(-Time::Delta() / m_Damping));
    if (!arrives) {
        PostponeRest();
    }
    Frame();
}

void FollowCamera::Frame() {
    // The camera moves opposite to where the target should show; y keeps its sign because screen y
    // points down. At 0.25 with a view 10 units high, it stands 2.5 units above the focus.
    const Vector2 offset = m_ScreenPosition * Vector2(-1, 1) * Lens()->ViewSize().y;
    const Vector3 now = GetTransform()->Position(), wanted(m_Focus + offset, now.z);
    if (wanted != now) {
        GetTransform()->SetPosition(wanted);
    }
}

} // namespace Engine
