#pragma once

#include "engine/input/Pointer.h"

#include <vector>

namespace Engine {

/// Turns what the pointer does into the events of Pointer.h, for the interface and for colliders.
class PointerRouter {
public:
    void Move(Vector2 position);
    void Press();
    /// A frame has passed with the pointer down.
    void Hold();
    void Release(bool mayClick);
    void Leave();
    void Scroll(Vector2 notches);

    /// As of the last move.
    const Ref<SceneObject>& Hovered() const { return m_Pointer.Hovered; }
    const Ref<SceneObject>& Selected() const { return m_Selected; }
    void Select(Ref<SceneObject> object);

private:
    void Hover(Ref<SceneObject> object, Ref<SceneObject> collider);
    void BeginDrag();

    PointerEvent m_Pointer;
    bool m_Down = false;
    std::vector<Ref<SceneObject>> m_Entered; ///< The hovered object and its ancestors.
    Ref<SceneObject> m_HoveredCollider;
    Ref<SceneObject> m_Selected;

    // Who hears of the rest of the present press.
    Ref<SceneObject> m_UpTarget;
    Ref<SceneObject> m_ClickTarget;
    Ref<SceneObject> m_DragTarget;
    Ref<SceneObject> m_PressedCollider;
};

} // namespace Engine
