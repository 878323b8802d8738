/*
 * Sends taps and submits through one Click, which tells the listeners to all buttons, then the
 * subclass, then its own handlers.
 */
#include "engine/canvas/controls/Button.h"

namespace Engine {

void Button::Describe(Class<Button>& type) {
    type.Field("OnClick", &Button::OnClick).Field("Silent", &Button::m_Silent);
}
ENGINE_CLASS(Button, Control);

void Button::Click() {
    if (!AcceptsInput()) {
        return;
    }
    if (!m_Silent) {
        OnAnyClicked.Raise(this);
    }
    WhenClicked();
    OnClick.Raise();
}

} // namespace Engine
