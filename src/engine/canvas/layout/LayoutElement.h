#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Overrides what its object asks of a layout group or fitter. A negative size leaves the object's own wish.
class LayoutElement final : public Component, public virtual ILayoutSource {
public:
    static void Describe(Class<LayoutElement>& type);

    /// Whether the parent's layout group passes it over.
    bool IsIgnored() const { return m_Ignore; }
    float PreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width);
    float PreferredHeight() const { return m_PreferredHeight; }

    LayoutWish Measure(int axis) const override;
    int LayoutPriority() const override { return 1; }
    void WhenSettingsChanged() override;

private:
    void WhenEnabled() override { WhenSettingsChanged(); }
    void WhenDisabled() override { WhenSettingsChanged(); }
    void WhenRectResized() override { WhenSettingsChanged(); }

    bool m_Ignore = false;
    float m_MinWidth = -1, m_MinHeight = -1;
    float m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
};

} // namespace Engine
