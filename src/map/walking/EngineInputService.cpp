/*
 * Turns the pointer's state, read once per update, into click and drag events, measured from where
 * the press began.
 */
#include "map/walking/EngineInputService.h"

#include "engine/input/Input.h"

using namespace Engine;

namespace Dorevi {

float EngineInputService::Horizontal() const {
    return Input::Axes().x;
}

float EngineInputService::Vertical() const {
    return Input::Axes().y;
}

Vector2 EngineInputService::MousePosition() const {
    return Input::PointerPosition();
}

bool EngineInputService::IsPointerOverUI() const {
    return Input::IsPointerOverInterface();
}

void EngineInputService::OnUpdate() {
    if (Input::PointerWentDown()) {
        m_Press = Press{.Position = MousePosition(), .IsOverUi = IsPointerOverUI()};
    }
    if (!m_Press) {
        return;
    }
    // Keeps the answer from the moment of the press, so a drag that starts on the interface stays
    // marked so.
    const PointerData pointer{.Position = MousePosition(), .IsOverUI = m_Press->IsOverUi};
    const bool isAway = glm::distance(m_Press->Position, pointer.Position) >= Input::DragThreshold;
    if (isAway) {
        // The exchange lets OnBeginDrag through just once per press.
        if (!std::exchange(m_Press->Dragged, true)) {
            OnBeginDrag.Raise(pointer);
        }
        OnDrag.Raise(m_Press->Position, pointer.Position);
    }
    if (Input::PointerWentUp()) {
        // Cleared before the event is raised, so handlers run with no press pending.
        m_Press.reset();
        (isAway ? OnDragFinished : OnClick).Raise(pointer);
    }
}

} // namespace Dorevi
