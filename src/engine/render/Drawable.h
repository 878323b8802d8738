#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Painter;

/// From back to front.
enum class SortingLayer { Background, Ground, Default, Effects, Foreground, Interface, Top };
ENGINE_ENUM(SortingLayer, Background, Ground, Default, Effects, Foreground, Interface, Top);

/// A component that is seen while it is active and enabled.
///
/// A camera draws by layer, then by order, then from far to near, then as the objects stand in the hierarchy.
/// Subclasses call `Scenes::MarkChanged` when their looks change, or the picture is not drawn again.
class Drawable : public Component {
public:
    static void Describe(Class<Drawable>& type);

    SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    /// Must not change the scenes.
    virtual void Draw(Painter& painter) = 0;

    /// Whether it is drawn after all cameras, with its world position taken as reference pixels of the screen.
    virtual bool IsOverlay() const { return false; }
    /// `sharesScene` tells whether it is in the camera's scene, which its caller knows without a walk up the tree.
    virtual bool IsSeenBy(const Camera& camera, bool sharesScene) const;
    /// Whether its `Draw` calls that of the drawables below it and of the others on its object, as a canvas does.
    virtual bool DrawsDescendants() const { return false; }
    /// Whether it takes its own place in the order even below one that draws its descendants, which then skips it.
    virtual bool OverridesSorting() const { return false; }

    void WhenSettingsChanged() override;

private:
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;
};

/// Has the drawables on and below its object sorted among themselves, and drawn together at its own place.
class SortingGroup final : public Drawable {
public:
    void Draw(Painter&) override {}
};

} // namespace Engine
