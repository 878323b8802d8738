/*
 * Registers the fields of both masks and works out the rectangle mask's window, which negative
 * padding makes larger than the object.
 */
#include "engine/canvas/Masks.h"

namespace Engine {

void RectMask::Describe(Class<RectMask>& type) {
    type.Field("Padding", &RectMask::m_Padding);
}
ENGINE_CLASS(RectMask, Component);

Rect RectMask::Window() const {
    return m_Padding.Shrink(GetRect()->LocalRect());
}

void Mask::Describe(Class<Mask>& type) {
    type.Field("ShowGraphic", &Mask::m_ShowGraphic);
}
ENGINE_CLASS(Mask, Component);

} // namespace Engine
