#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Screen.h"
#include "map/MapEvents.h"
#include "map/walking/IInputService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Pans the map's camera away from the hero with drags, and brings it back on request.
class VirtualCameraControl final : public Component {
public:
    static void Describe(Class<VirtualCameraControl>& type) {
        type.Required("Camera", &VirtualCameraControl::m_Camera).Field("DragSpeed", &VirtualCameraControl::m_DragSpeed);
    }

    static float GetScreenRatio() { return Screen::Aspect(); }

private:
    static constexpr float RecenterSeconds = 0.8f;

    void WhenCreated() override {
        m_Camera->Lens()->SetOrthographicSize(GetScreenRatio() < 1.4f ? 6 : 5);
        m_CameraPosition = m_Camera->ScreenPosition();
        // A map's scene can also be loaded by itself, to be looked at.
        if (const Ref<IInputService> input = GetService<IInputService>()) {
            input->OnDrag.Subscribe(this, &VirtualCameraControl::OnDrag);
            input->OnDragFinished.Subscribe(this, &VirtualCameraControl::OnDragFinished);
            input->OnClick.Subscribe(this, [this] { m_CurrentDrag = {}; });
            const Ref<IEventAggregator> events = GetService<IEventAggregator>();
            events->Register<PlayerCameraRecenter>(this, &VirtualCameraControl::OnRecenter);
            events->Register<MapVisibilityChanged>(this, &VirtualCameraControl::OnMapVisibilityChange);
        }
    }

    void EveryFrame() override { m_Camera->SetScreenPosition(m_CameraPosition + m_CurrentDrag + m_Offset); }

    void OnDrag(Vector2 press, Vector2 current) {
        if (m_MapVisible) {
            m_CurrentDrag = (current - press) * Vector2(1, -1) / m_DragSpeed;
        }
    }

    void OnDragFinished() {
        Tweens::Kill(this); // Or a return that is still under way would undo this drag.
        m_Offset += std::exchange(m_CurrentDrag, {});
    }

    void OnMapVisibilityChange(const MapVisibilityChanged& change) { m_MapVisible = change.Visible; }

    void OnRecenter() {
        Tweens::Kill(this);
        Tweens::Between(this, m_Offset, Vector2(), RecenterSeconds, [this](Vector2 offset) { m_Offset = offset; });
    }

    Ref<FollowCamera> m_Camera;
    float m_DragSpeed = Screen::ReferenceHeight; ///< Pixels to one unit of the camera's screen position.

    Vector2 m_CameraPosition; ///< As authored.
    Vector2 m_Offset;         ///< From drags that have ended.
    Vector2 m_CurrentDrag;
    bool m_MapVisible = false;
};
ENGINE_CLASS(VirtualCameraControl, Component);

} // namespace Dorevi
