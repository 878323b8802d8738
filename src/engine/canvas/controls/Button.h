#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/DataEvent.h"

namespace Engine {

class Button : public Control, public virtual IPointerClickHandler, public virtual ISubmitHandler {
public:
    static void Describe(Class<Button>& type);

    /// Before the handlers of any button, toggle or drop-down that was clicked and is not `Silent`: the tap sound.
    static inline StaticEvent<Ref<Button>> OnAnyClicked;

    DataEvent<> OnClick;

    Button() : Control(0.06f) {}

    /// Does what a tap does, provided that it accepts input.
    void Click();

    void OnPointerClick(const PointerEvent& pointer) override { Click(); }
    void OnSubmit() override { Click(); }

protected:
    /// Before `OnClick`.
    virtual void WhenClicked() {}

private:
    bool m_Silent = false;
};

} // namespace Engine
