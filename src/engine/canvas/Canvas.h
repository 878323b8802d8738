#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class CanvasTree;

enum class CanvasMode {
    Overlay, ///< Covers the screen, over all that cameras draw. Its world coordinates are those of the screen.
    Camera,  ///< Covers the screen, at a distance before its camera, and sorts among that camera's sprites.
    World    ///< Lies where its rectangle is put, and is seen by its camera.
};
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics on and below its object, parents first and siblings in order, and lets the pointer hit them.
///
/// A canvas within another takes over the outermost one's mode and camera. It is drawn at its own layer and order,
/// free of the masks above it. Disabling a canvas hides its graphics and leaves their objects active.
class Canvas final : public Drawable {
public:
    static void Describe(Class<Canvas>& type);
    Canvas();
    ~Canvas() override;

    /// The nearest canvas on or above that object.
    static Ref<Canvas> Of(const Transform& transform);
    /// The outermost canvas on or above its object.
    Ref<Canvas> RootCanvas() const;

    CanvasMode Mode() const;
    /// The main camera unless set; none for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// Units of the screen for one of the canvas, unless it lies in the world.
    float ScaleFactor() const;

    Vector2 WorldToScreen(Vector3 worldPoint) const;
    /// The point in the plane of the canvas.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;

    /// Makes an outermost canvas cover the screen again. The engine calls it in every frame.
    void FitToScreen();
    /// Whether it and the canvases around it are enabled.
    bool IsShown() const;
    /// Its active objects, as they stand now.
    const CanvasTree& Tree();

    void Draw(Painter& painter) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera, bool sharesScene) const override;
    bool DrawsDescendants() const override { return true; }
    bool OverridesSorting() const override { return true; }
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    /// The next one out; empty for the outermost.
    Ref<Canvas> Outer() const;

    void WhenEnabled() override;
    void WhenDisabled() override;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    std::unique_ptr<CanvasTree> m_Tree;
    // The next one out, as the scenes' structure stood when it was last looked for.
    mutable Ref<Canvas> m_Outer;
    mutable std::optional<std::uint64_t> m_OuterStructure;
};

// Conversions for any object, through its canvas or, where it has none, the camera that shows it.

Vector2 LocalToScreen(const Transform& transform, Vector3 localPoint = {});
Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint);
/// The point of the world, in the object's plane, that is seen there.
Vector3 ScreenToWorld(const Transform& transform, Vector2 screenPoint);
/// The upright rectangle of the screen that it covers.
Rect ScreenRect(const RectTransform& rect);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Engine
