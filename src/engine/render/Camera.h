#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

class Texture;

/// Shows the world, looking along its own z axis: it usually stands at z = -10. Cameras draw in the order of their
/// depths, each over the whole screen. Screen points are reference pixels from the lower left corner.
class Camera final : public Component {
public:
    static void Describe(Class<Camera>& type);
    static constexpr const char* MainTag = "MainCamera";

    /// The first enabled camera whose object has the tag "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The first enabled camera of the object's own scene, or else the main one.
    static Ref<Camera> Showing(const SceneObject& object);
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    void SetOrthographic(bool orthographic);
    /// Half the height of an orthographic view, in units, on a picture of the reference height. A taller picture sees
    /// more above and below, a wider one more at the sides, and a unit keeps its size.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    /// The vertical angle of a perspective view, in degrees, on a picture of the reference height; it widens as the
    /// orthographic size grows.
    void SetFieldOfView(float degrees);
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    /// What it paints the screen with first. A clear one leaves what earlier cameras drew.
    Color Background() const { return m_Background; }
    void SetBackground(Color color);
    /// Whether the window shows its view, while it moves, from a picture of it that the graphics card keeps, into which
    /// a frame draws only what came into view and what changed in the world, where each pixel of what it sees would
    /// be drawn again. It keeps to an upright camera without perspective on an opaque background; one that stands
    /// still, and captures, draw straight.
    bool KeepsPicture() const { return m_KeepsPicture; }
    void SetKeepsPicture(bool keeps);
    /// Whether, within a layer and order, what stands lower is drawn in front, instead of what is nearer.
    bool SortsByHeight() const { return m_SortByHeight; }
    /// By its fields `Layers` (all, if empty) and `OwnSceneOnly`; `sharesScene` tells whether the drawable is in the
    /// camera's scene.
    bool Sees(const Drawable& drawable, bool sharesScene) const;

    /// z becomes the distance in front of the camera.
    Vector3 WorldToScreen(Vector3 worldPoint) const;
    /// z is the distance in front of the camera.
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    /// The world point seen there on the plane with that z.
    Vector3 ScreenToPlane(Vector2 screenPoint, float worldZ = 0) const;
    /// From (0, 0) to (1, 1) across the screen.
    Vector3 WorldToViewport(Vector3 worldPoint) const;
    Vector3 ScreenToViewport(Vector3 screenPoint) const;
    Vector3 ViewportToWorld(Vector3 viewportPoint) const;
    /// How much it sees at that distance, in units.
    Vector2 ViewSize(float distance = 0) const;
    /// Its transform's placement without any scale.
    Matrix ViewToWorld() const;
    Matrix WorldToClip() const;

    /// Draws what it sees, and what shows through its background, without overlays, into a new texture. Where nothing
    /// can draw, that is the background alone.
    std::shared_ptr<Texture> Capture(Vector2Int size);

    void WhenSettingsChanged() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool m_Orthographic = true;
    float m_OrthographicSize = 5.4f;
    float m_FieldOfView = 60;
    int m_Depth = 0;
    Color m_Background = Color::Black();
    std::vector<SortingLayer> m_Layers;
    bool m_OwnSceneOnly = false;
    bool m_SortByHeight = false;
    bool m_KeepsPicture = false;
};

} // namespace Engine
