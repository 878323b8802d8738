/*
 * Decides whether a press becomes a card drag or is left to the list. EveryFrame measures how long
 * the pointer has been down, WantsDrag weighs that time against the direction of the pull, and
 * OnBeginDrag clicks the pressed card before the base class starts the drag.
 */
#include "ui/cards/slots/UnitArmyDragPanel.h"

#include "engine/input/Input.h"

using namespace Engine;

namespace Dorevi {

void UnitArmyDragPanel::Describe(Class<UnitArmyDragPanel>& type) {
    type.Include<CardDragPanel>()
        .Required("Overlay", &UnitArmyDragPanel::m_Overlay)
        .Field("HoldSeconds", &UnitArmyDragPanel::m_HoldSeconds);
}
ENGINE_CLASS(UnitArmyDragPanel, Component);

bool UnitArmyDragPanel::WantsDrag(const PointerEvent& pointer) const {
    // A press that has not moved belongs to the list, which it stops.
    if (!pointer.Pressed || pointer.Position == pointer.PressPosition) {
        return false;
    }
    const Vector2 pull = pointer.Position - pointer.PressPosition;
    // With the default hold of 0.2 seconds, a pull of (12, 5) counts at once, while (5, 12) or an
    // even (8, 8) has to wait until the hold is reached.
    const bool deliberate = m_PressedFor >= m_HoldSeconds || std::abs(pull.x) > std::abs(pull.y);
    return pointer.Pressed == m_Overlay->GetSceneObject() ||
           (deliberate && pointer.Pressed->GetComponent<UnitStackCardPrefab>());
}

void UnitArmyDragPanel::OnBeginDrag(const PointerEvent& pointer) {
    if (const auto card = pointer.Pressed->GetComponent<UnitStackCardPrefab>()) {
        card->Click();
        Input::SetSelected(m_Overlay->GetSceneObject());
    }
    CardDragPanel::OnBeginDrag(pointer);
}

void UnitArmyDragPanel::EveryFrame() {
    m_PressedFor = Input::PointerIsDown() ? m_PressedFor + Time::UnscaledDelta() : 0;
}

} // namespace Dorevi
