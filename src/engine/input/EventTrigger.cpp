/*
 * Registers the trigger's eight events as fields, so content can fill them, and decides whether it
 * takes a drag.
 */
#include "engine/input/EventTrigger.h"

namespace Engine {

void EventTrigger::Describe(Class<EventTrigger>& type) {
    type.Field("Down", &EventTrigger::Down)
        .Field("Up", &EventTrigger::Up)
        .Field("Click", &EventTrigger::Click)
        .Field("Enter", &EventTrigger::Enter)
        .Field("Exit", &EventTrigger::Exit)
        .Field("BeginDrag", &EventTrigger::BeginDrag)
        .Field("Drag", &EventTrigger::Drag)
        .Field("EndDrag", &EventTrigger::EndDrag);
}
ENGINE_CLASS(EventTrigger, Component);

bool EventTrigger::WantsDrag(const PointerEvent&) const {
    // One handler on any of the three is enough; the pointer itself plays no part.
    return BeginDrag.HasHandlers() || Drag.HasHandlers() || EndDrag.HasHandlers();
}

} // namespace Engine
