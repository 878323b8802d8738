/*
 * Lets one component override what its object asks of the layout. Measure hands out the stored
 * numbers for one axis, unset ones still negative, and a changed width ends in
 * WhenSettingsChanged, which marks the layout as waiting.
 */
#include "engine/canvas/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::Describe(Class<LayoutElement>& type) {
    type.Field("Ignore", &LayoutElement::m_Ignore)
        .Field("MinWidth", &LayoutElement::m_MinWidth)
        .Field("MinHeight", &LayoutElement::m_MinHeight)
        .Field("PreferredWidth", &LayoutElement::m_PreferredWidth)
        .Field("PreferredHeight", &LayoutElement::m_PreferredHeight)
        .Field("FlexibleWidth", &LayoutElement::m_FlexibleWidth)
        .Field("FlexibleHeight", &LayoutElement::m_FlexibleHeight);
}
ENGINE_CLASS(LayoutElement, Component);

void LayoutElement::SetPreferredWidth(float width) {
    m_PreferredWidth = width;
    WhenSettingsChanged();
}

LayoutWish LayoutElement::Measure(int axis) const {
    return axis == 0 ? LayoutWish{m_MinWidth, m_PreferredWidth, m_FlexibleWidth}
                     : LayoutWish{m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void LayoutElement::WhenSettingsChanged() {
    // A component that no object holds yet has no layout to mark, so the new number is just
    // stored.
    if (GetSceneObject()) {
        Layout::MarkDirty(*GetSceneObject());
    }
}

} // namespace Engine
