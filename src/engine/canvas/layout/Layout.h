#pragma once

#include "engine/scene/RectTransform.h"

// Axes are numbered: 0 is the width, 1 the height. All widths are laid out before any height is measured.

namespace Engine {

/// The room that something asks for along one axis. A negative number means no wish.
struct LayoutWish {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1; ///< Its weight in sharing out what is left.
};

/// A component with a say in the size of its object.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutWish Measure(int axis) const = 0;
    /// Among the sources of one object, the wish of the highest priority holds, and among equals the largest.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own object, or places its children.
class LayoutController : public Component {
public:
    void WhenSettingsChanged() override;

    virtual void ArrangeSelf(int axis) {}
    virtual void ArrangeChildren(int axis) {}
    virtual bool ControlsChildren() const { return false; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenRectResized() override;
    void MarkLayoutDirty();
};

namespace Layout {

/// What the object's enabled components ask for together; nothing in it is negative.
LayoutWish Measure(const RectTransform& rect, int axis);
inline float PreferredWidth(const RectTransform& rect) {
    return Measure(rect, 0).Preferred;
}
inline float PreferredHeight(const RectTransform& rect) {
    return Measure(rect, 1).Preferred;
}

/// Has the layout that the object takes part in rebuilt before the frame is drawn.
void MarkDirty(const SceneObject& object);
/// Lays out the rectangle and everything active below it, at once.
void RebuildNow(RectTransform& rect);
/// Does all the layout that is waiting, at once.
void Flush();

} // namespace Layout

} // namespace Engine
