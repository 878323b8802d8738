/*
 * Holds the settings of a group, and marks the scenes as changed when its alpha changes or its
 * settings do.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(Class<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::m_Alpha)
        .Field("Interactable", &CanvasGroup::m_Interactable)
        .Field("CatchesPointer", &CanvasGroup::m_CatchesPointer)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
}
ENGINE_CLASS(CanvasGroup, Component);

void CanvasGroup::SetAlpha(float alpha) {
    // Both sides are clamped, so setting 1.5 on a group at 1 marks nothing.
    if (std::exchange(m_Alpha, Clamp01(alpha)) != Clamp01(alpha)) {
        Scenes::MarkChanged();
    }
}

void CanvasGroup::WhenSettingsChanged() {
    Scenes::MarkChanged();
}

} // namespace Engine
