/*
 * Holds the pointer's state between calls and works out from it who hears what. Move must come
 * before Press, because a press lands on whatever the last move found. Press fixes the targets of
 * the rest of the press, BeginDrag may take some of them away, and Release tells and clears those
 * that remain. The interface and the colliders are followed side by side, each with a hovered and
 * a pressed object of its own.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/Colliders.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"

namespace Engine {

void PointerRouter::Move(Vector2 position) {
    // Needs the old position, so it comes before the next line overwrites it.
    m_Pointer.Delta = position - m_Pointer.Position;
    m_Pointer.Position = position;
    const Ref<Collider> collider = Collider::AtScreenPoint(position);
    Hover(Input::ObjectAt(position), collider ? collider->GetSceneObject() : nullptr);

    if (!m_Down || m_Pointer.Delta == Vector2()) {
        return;
    }
    // If no handler wants the drag, Dragging stays false and the next move past the threshold asks
    // again. Once a drag begins, its target gets OnBeginDrag and OnDrag in the same move.
    if (!m_Pointer.Dragging && glm::distance(position, m_Pointer.PressPosition) >= Input::DragThreshold) {
        BeginDrag();
    }
    Notify(m_DragTarget, &IDragHandler::OnDrag, m_Pointer);
}

void PointerRouter::Press() {
    const Ref<SceneObject> hit = m_Pointer.Hovered;
    m_Down = true;
    m_Pointer.Pressed = hit;
    m_Pointer.PressPosition = m_Pointer.Position;
    // Resolved now and kept, so a release elsewhere still reaches the object that was pressed.
    m_UpTarget = NearestHandler<IPointerUpHandler>(hit);
    m_ClickTarget = NearestHandler<IPointerClickHandler>(hit);
    m_PressedCollider = m_HoveredCollider;

    Select(NearestHandler<ISelectHandler>(hit, std::mem_fn(&ISelectHandler::CanBeSelected)));
    Notify(NearestHandler<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, m_Pointer);
    Notify(NearestHandler<IDragHandler>(hit), &IDragHandler::OnPotentialDrag, m_Pointer);
    Notify(m_PressedCollider, &IColliderHandler::OnColliderDown);
}

void PointerRouter::Hold() {
    Notify(m_PressedCollider, &IColliderHandler::OnColliderHold);
}

void PointerRouter::Release(bool mayClick) {
    m_Down = false;
    const Ref<SceneObject> clickTarget = std::exchange(m_ClickTarget, nullptr);
    // Compares handlers, not hit objects: a press on a button's label and a release on its icon
    // still click the button. It is decided before OnPointerUp runs, so what that handler does
    // cannot change the answer.
    const bool clicked = mayClick && clickTarget == NearestHandler<IPointerClickHandler>(m_Pointer.Hovered);
    // The exchange empties the field before the handler runs, so a handler that calls back into
    // the router finds this target already gone.
    Notify(std::exchange(m_UpTarget, nullptr), &IPointerUpHandler::OnPointerUp, m_Pointer);
    if (clicked) {
        Notify(clickTarget, &IPointerClickHandler::OnPointerClick, m_Pointer);
    }
    Notify(std::exchange(m_DragTarget, nullptr), &IDragHandler::OnEndDrag, m_Pointer);
    m_Pointer.Dragging = false;
    m_Pointer.Pressed = nullptr;

    if (mayClick && m_PressedCollider == m_HoveredCollider) {
        Notify(m_PressedCollider, &IColliderHandler::OnColliderClick);
    }
    Notify(std::exchange(m_PressedCollider, nullptr), &IColliderHandler::OnColliderUp);
}

void PointerRouter::Leave() {
    Hover(nullptr, nullptr);
}

void PointerRouter::Scroll(Vector2 notches) {
    // A copy carries the notches, so they do not linger in later events.
    PointerEvent pointer = m_Pointer;
    pointer.Scroll = notches;
    Notify(NearestHandler<IScrollHandler>(Input::ObjectAt(pointer.Position)), &IScrollHandler::OnScroll, pointer);
}

void PointerRouter::Select(Ref<SceneObject> object) {
    if (object != m_Selected) {
        Notify(std::exchange(m_Selected, object), &ISelectHandler::OnDeselect);
        Notify(object, &ISelectHandler::OnSelect);
    }
}

void PointerRouter::Hover(Ref<SceneObject> object, Ref<SceneObject> collider) {
    m_Pointer.Hovered = object;
    std::vector<Ref<SceneObject>> entered;
    for (Ref<Transform> place = object ? object->GetTransform() : nullptr; place; place = place->Parent()) {
        entered.push_back(place->GetSceneObject());
    }
    // Only the difference between the two chains is told. Going from one child of a panel to its
    // sibling, the first child exits, the second enters and the panel hears nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_Entered, entered);
    const auto notifyOthers = [this](const auto& objects, const auto& except, auto method) {
        for (const Ref<SceneObject>& each : objects) {
            if (std::ranges::count(except, each) == 0) {
                Notify(each, method, m_Pointer);
            }
        }
    };
    notifyOthers(before, entered, &IPointerHoverHandler::OnPointerExit);
    notifyOthers(entered, before, &IPointerHoverHandler::OnPointerEnter);

    if (collider != m_HoveredCollider) {
        Notify(std::exchange(m_HoveredCollider, collider), &IColliderHandler::OnColliderExit);
        Notify(collider, &IColliderHandler::OnColliderEnter);
    }
}

void PointerRouter::BeginDrag() {
    m_DragTarget =
        NearestHandler<IDragHandler>(m_Pointer.Pressed, [this](const auto& each) { return each.WantsDrag(m_Pointer); });
    if (!m_DragTarget) {
        return;
    }
    m_Pointer.Dragging = true;
    m_ClickTarget = nullptr;
    // An object that takes the drag and also awaits the release keeps its OnPointerUp for Release.
    // Another one gets it here, and clearing the field prevents a second.
    if (m_UpTarget != m_DragTarget) {
        Notify(std::exchange(m_UpTarget, nullptr), &IPointerUpHandler::OnPointerUp, m_Pointer);
    }
    Notify(m_DragTarget, &IDragHandler::OnBeginDrag, m_Pointer);
}

} // namespace Engine
