#include "engine/input/Colliders.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace Dorevi {

/// Jumps to wherever open ground is pressed: a marker for trying out a map.
class MouseClickMove final : public Component {
    void EveryFrame() override {
        if (!Input::PointerWentDown()) {
            return;
        }
        const Vector3 point = Camera::Showing(*GetSceneObject())->ScreenToPlane(Input::PointerPosition());
        if (!Collider::At(point)) {
            GetTransform()->SetPosition(point);
        }
    }
};
ENGINE_CLASS(MouseClickMove, Component);

} // namespace Dorevi
