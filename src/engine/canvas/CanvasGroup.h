#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets the pointer through everything on and below its object. Groups within groups multiply.
class CanvasGroup final : public Component {
public:
    static void Describe(Class<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    /// Whether its controls react. They keep their looks either way.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Whether its graphics catch the pointer, which they do also at an alpha of 0.
    bool CatchesPointer() const { return m_CatchesPointer; }
    void SetCatchesPointer(bool catches) { m_CatchesPointer = catches; }

    void WhenSettingsChanged() override;

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_CatchesPointer = true;
};

} // namespace Engine
