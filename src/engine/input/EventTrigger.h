#pragma once

#include "engine/data/DataEvent.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns the pointer's events on its object into events that content or code can subscribe to. It takes a drag only if
/// one of its drag events has a handler.
class EventTrigger final : public Component,
                           public virtual IPointerDownHandler,
                           public virtual IPointerUpHandler,
                           public virtual IPointerClickHandler,
                           public virtual IPointerHoverHandler,
                           public virtual IDragHandler {
public:
    static void Describe(Class<EventTrigger>& type);

    DataEvent<PointerEvent> Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag;

    void OnPointerDown(const PointerEvent& pointer) override { Down.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Up.Raise(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { Click.Raise(pointer); }
    void OnPointerEnter(const PointerEvent& pointer) override { Enter.Raise(pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { Exit.Raise(pointer); }
    bool WantsDrag(const PointerEvent& pointer) const override;
    void OnBeginDrag(const PointerEvent& pointer) override { BeginDrag.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override { Drag.Raise(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { EndDrag.Raise(pointer); }
};

} // namespace Engine
