#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vectors.h"

// What a component implements to hear of the pointer. An event goes to the object that was hit or, if nothing on it
// handles that event, to its nearest ancestor that does. Only active and enabled components take part.

namespace Engine {

class SceneObject;

/// The pointer at the time of an event. Positions are on the reference screen, from its lower left corner.
struct PointerEvent {
    Vector2 Position;
    Vector2 Delta; ///< Since the last move.
    Vector2 PressPosition;
    Vector2 Scroll;           ///< Notches of the wheel; y is positive away from the player.
    Ref<SceneObject> Hovered; ///< The topmost object under it now.
    Ref<SceneObject> Pressed; ///< The one that was under it when it went down.
    bool Dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
};

/// Hears of the end of a press that began on its object, wherever the pointer is by then, and also when a drag of
/// another object takes the press away.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;
};

/// Pressed and released on its object, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

/// The pointer came over its object or anything below it, or left all of that.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& pointer) {}
    virtual void OnPointerExit(const PointerEvent& pointer) {}
};

/// A press that has moved by `Input::DragThreshold`.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False leaves a drag that is about to begin to the next handler up.
    virtual bool WantsDrag(const PointerEvent& pointer) const { return true; }
    /// A press that may yet become its drag.
    virtual void OnPotentialDrag(const PointerEvent& pointer) {}
    virtual void OnBeginDrag(const PointerEvent& pointer) {}
    virtual void OnDrag(const PointerEvent& pointer) {}
    virtual void OnEndDrag(const PointerEvent& pointer) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& pointer) = 0;
};

/// Is set off without the pointer, by `Input::Submit`.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// A press makes its object the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual bool CanBeSelected() const { return true; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// For a component beside a `Collider`. It hears of presses whether or not the interface covers it.
class IColliderHandler {
public:
    virtual ~IColliderHandler() = default;
    virtual void OnColliderDown() {}
    /// In every later frame of that press.
    virtual void OnColliderHold() {}
    /// At the end of that press, wherever the pointer is.
    virtual void OnColliderUp() {}
    /// Just before `OnColliderUp`, if the pointer is still on the collider.
    virtual void OnColliderClick() {}
    virtual void OnColliderEnter() {}
    virtual void OnColliderExit() {}
};

} // namespace Engine
