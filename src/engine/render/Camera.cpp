/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras that
 * the static lookups search. The conversions rest on two helpers: ViewToWorld gives the camera's
 * placement without scale, and ViewSize the extent of the view at a distance. WorldToClip builds
 * its projection from the same two, so what is drawn and what is computed agree. The setters
 * report their change to Scenes.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

// In the order of enabling, so Main and Showing prefer the camera enabled first. The lookups test
// each entry, since a reference may be empty.
Global<std::vector<Ref<Camera>>> s_Enabled;

// Nothing is hidden by depth, so these only bound what is seen, in units.
constexpr float s_NearestInPerspective = 0.1f;
constexpr float s_Farthest = 10'000;

} // namespace

void Camera::Describe(Class<Camera>& type) {
    type.Field("Orthographic", &Camera::m_Orthographic)
        .Field("OrthographicSize", &Camera::m_OrthographicSize)
        .Field("FieldOfView", &Camera::m_FieldOfView)
        .Field("Depth", &Camera::m_Depth)
        .Field("Background", &Camera::m_Background)
        .Field("Layers", &Camera::m_Layers)
        .Field("OwnSceneOnly", &Camera::m_OwnSceneOnly)
        .Field("SortByHeight", &Camera::m_SortByHeight)
        .Field("KeepsPicture", &Camera::m_KeepsPicture);
}
ENGINE_CLASS(Camera, Component);

Ref<Camera> Camera::Main() {
    const Ref<Camera>* found =
        FindIf(*s_Enabled, [](const Ref<Camera>& each) { return each && each->GetSceneObject()->Tag() == MainTag; });
    return found ? *found : nullptr;
}

Ref<Camera> Camera::Showing(const SceneObject& object) {
    const Ref<Camera>* found = FindIf(*s_Enabled, [scene = object.GetScene()](const Ref<Camera>& each) {
        return each && each->GetSceneObject()->GetScene() == scene;
    });
    // An object whose scene has no enabled camera of its own falls back to the main one.
    return found ? *found : Main();
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Filtered(*s_Enabled, [](const Ref<Camera>& each) { return each != nullptr; });
    SortBy(cameras, [](const Ref<Camera>& each) { return each->Depth(); });
    return cameras;
}

void Camera::SetOrthographic(bool orthographic) {
    m_Orthographic = orthographic;
    Scenes::MarkChanged();
}

void Camera::SetOrthographicSize(float size) {
    m_OrthographicSize = size;
    Scenes::MarkChanged();
}

void Camera::SetFieldOfView(float degrees) {
    m_FieldOfView = degrees;
    Scenes::MarkChanged();
}

void Camera::SetDepth(int depth) {
    m_Depth = depth;
    Scenes::MarkChanged();
}

void Camera::SetBackground(Color color) {
    m_Background = color;
    Scenes::MarkChanged();
}

void Camera::SetKeepsPicture(bool keeps) {
    m_KeepsPicture = keeps;
    Scenes::MarkChanged();
}

bool Camera::Sees(const Drawable& drawable, bool sharesScene) const {
    // An empty list of layers stands for every layer.
    return (m_Layers.empty() || Contains(m_Layers, drawable.GetSortingLayer())) && (!m_OwnSceneOnly || sharesScene);
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
    return WorldToViewport(worldPoint) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
    return ViewportToWorld(ScreenToViewport(screenPoint));
}

Vector3 Camera::ScreenToPlane(Vector2 screenPoint, float worldZ) const {
    // Two points at depths 0 and 1 give the ray through the screen point. For a camera at z = -10
    // that looks along z, the plane at 0 is 10 directions away. A ray parallel to the plane never
    // meets it; the distance 0 then keeps the x and y of the ray's origin.
    const Vector3 origin = ScreenToWorld({screenPoint, 0});
    const Vector3 direction = ScreenToWorld({screenPoint, 1}) - origin;
    const float distance = direction.z == 0 ? 0 : (worldZ - origin.z) / direction.z;
    return {Vector2(origin + direction * distance), worldZ};
}

Vector3 Camera::WorldToViewport(Vector3 worldPoint) const {
    const Vector3 seen = glm::inverse(ViewToWorld()) * Vector4(worldPoint, 1);
    const Vector2 size = ViewSize(seen.z);
    // The middle of the view is 0.5, and z is the distance in front of the camera. In a view 20
    // units wide, a point 5 to the right lands at 5 / 20 + 0.5 = 0.75. In perspective the view has
    // no size at distance 0, so the middle stands in for a division by zero.
    return {size.y == 0 ? Vector2(0.5f) : Vector2(seen) / size + 0.5f, seen.z};
}

Vector3 Camera::ScreenToViewport(Vector3 screenPoint) const {
    return screenPoint / Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToWorld(Vector3 viewportPoint) const {
    // The reverse of WorldToViewport: z must be the distance from the camera, as that method
    // returns it.
    const Vector2 seen = (Vector2(viewportPoint) - 0.5f) * ViewSize(viewportPoint.z);
    return ViewToWorld() * Vector4(seen, viewportPoint.z, 1);
}

Vector2 Camera::ViewSize(float distance) const {
    // Half the height of the view. In perspective it grows with the distance; an orthographic view
    // ignores the distance.
    const float half = m_Orthographic ? m_OrthographicSize : distance * std::tan(m_FieldOfView / 2 * DegreesToRadians);
    // A screen higher than the reference shows more of the world rather than a larger picture: at
    // 1.2 times the reference height, an orthographic size of 5 shows 12 units.
    return Vector2(Screen::Aspect(), 1) * (2 * half * Screen::Height() / Screen::ReferenceHeight);
}

Matrix Camera::ViewToWorld() const {
    Matrix placement = GetTransform()->LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by the length removes the object's scale, which would otherwise zoom the view.
        // An axis scaled to 0 is replaced by the plain one, because the callers invert this
        // matrix.
        const float scale = glm::length(placement[axis]);
        placement[axis] = scale > 0 ? placement[axis] / scale : Matrix(1)[axis];
    }
    return placement;
}

Matrix Camera::WorldToClip() const {
    // At distance 1, half the height is the tangent of half the angle, so the atan below recovers
    // the angle with the screen's height already counted in. The orthographic range also reaches
    // behind the camera.
    const Vector2 half = ViewSize(1) / 2.0f;
    const Matrix projection =
        m_Orthographic
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -s_Farthest, s_Farthest)
            : glm::perspectiveLH_NO(2 * std::atan(half.y), Screen::Aspect(), s_NearestInPerspective, s_Farthest);
    return projection * glm::inverse(ViewToWorld());
}

std::shared_ptr<Texture> Camera::Capture(Vector2Int size) {
    return Renderer::Capture(size, this);
}

void Camera::WhenSettingsChanged() {
    Scenes::MarkChanged();
}

void Camera::WhenEnabled() {
    s_Enabled->emplace_back(this);
}

void Camera::WhenDisabled() {
    RemoveFirst(*s_Enabled, this);
}

} // namespace Engine
