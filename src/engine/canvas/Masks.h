#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Cuts the graphics below its object, and their touches, to its upright rectangle. The cheap mask.
class RectMask final : public Component {
public:
    static void Describe(Class<RectMask>& type);

    /// In its object's space.
    Rect Window() const;

private:
    Insets m_Padding;
};

/// Shows the graphics below its object only where the graphic beside it is opaque, and cuts their touches to its
/// rectangle. Costs three draw calls.
class Mask final : public Component {
public:
    static void Describe(Class<Mask>& type);

    /// Whether the graphic that gives the shape is seen too.
    bool ShowsGraphic() const { return m_ShowGraphic; }

private:
    bool m_ShowGraphic = true;
};

} // namespace Engine
