/*
 * Two controllers that resize their own rectangle when a layout pass calls ArrangeSelf: one takes
 * the size that Layout::Measure finds, axis by axis, the other keeps a ratio and sets both axes at
 * once.
 */
#include "engine/canvas/layout/Fitters.h"

namespace Engine {

void SizeFitter::Describe(Class<SizeFitter>& type) {
    type.Field("Width", &SizeFitter::m_Width).Field("Height", &SizeFitter::m_Height);
}
ENGINE_CLASS(SizeFitter, LayoutController);

void SizeFitter::ArrangeSelf(int axis) {
    if (const Fit fit = axis == 0 ? m_Width : m_Height; fit != Fit::None) {
        const Ref<RectTransform> rect = GetRect();
        const LayoutWish wish = Layout::Measure(*rect, axis);
        Vector2 size = rect->Size();
        size[axis] = fit == Fit::Min ? wish.Min : wish.Preferred;
        rect->SetSize(size);
    }
}

void AspectFitter::Describe(Class<AspectFitter>& type) {
    type.Field("Mode", &AspectFitter::m_Mode).Field("Ratio", &AspectFitter::m_Ratio);
}
ENGINE_CLASS(AspectFitter, LayoutController);

void AspectFitter::ArrangeSelf(int) {
    // Written this way round, it turns away a ratio that is not a number too.
    if (!(m_Ratio > 0)) {
        return;
    }
    const Ref<RectTransform> rect = GetRect();
    float height = m_Mode == AspectMode::WidthSetsHeight ? rect->Size().x / m_Ratio : rect->Size().y;
    if (m_Mode == AspectMode::FitParent || m_Mode == AspectMode::CoverParent) {
        // Stretched, so that it hears of a change in its parent's size.
        rect->SetAnchors(Vector2(0), Vector2(1));
        rect->SetAnchoredPosition({});
        // With these anchors, the size less the delta is the parent's size. For 800 by 600 and a
        // ratio of 2, the heights are 600 and 400: fitting gives 800 by 400, covering 1200 by 600.
        const Vector2 room = rect->Size() - rect->SizeDelta();
        const auto [fitting, covering] = std::minmax({room.y, room.x / m_Ratio});
        height = m_Mode == AspectMode::FitParent ? fitting : covering;
    }
    rect->SetSize({height * m_Ratio, height});
}

} // namespace Engine
