/*
 * Places canvases on the screen or before a camera, and converts between screen, world and local
 * coordinates. Mode, camera and scale factor are read from the outermost canvas, which is found by
 * climbing from one canvas to the next. An empty camera means that world coordinates are already
 * those of the screen, and the conversions rely on this. Drawing and hit tests go through the
 * tree, which is refreshed whenever it is asked for.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

/// The camera that sees the object; empty where its world coordinates are those of the screen.
Ref<Camera> CameraOf(const Transform& transform) {
    // Where there is a canvas, its answer stands even if it is empty; the camera that shows the
    // object is asked for only without one.
    const Ref<Canvas> canvas = Canvas::Of(transform);
    return canvas ? canvas->GetCamera() : Camera::Showing(*transform.GetSceneObject());
}

Vector2 Project(const Ref<Camera>& camera, Vector3 worldPoint) {
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

} // namespace

void Canvas::Describe(Class<Canvas>& type) {
    type.Field("Mode", &Canvas::m_Mode)
        .Field("Camera", &Canvas::m_Camera)
        .Field("PlaneDistance", &Canvas::m_PlaneDistance)
        .Field("ScaleFactor", &Canvas::m_ScaleFactor);
}
ENGINE_CLASS(Canvas, Drawable);

Canvas::Canvas() : m_Tree(std::make_unique<CanvasTree>()) {}
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Of(const Transform& transform) {
    return transform.GetComponentInParent<Canvas>();
}

Ref<Canvas> Canvas::Outer() const {
    // Canvases ask for this in every frame, and the way up is long, so it is looked for again only after a change.
    if (std::exchange(m_OuterStructure, Scenes::StructureCount()) != Scenes::StructureCount()) {
        // The search starts at the parent, because `Of` also looks on the object itself. It would
        // find this canvas, and `RootCanvas` would then call itself without end.
        const Ref<Transform>& parent = GetTransform()->Parent();
        m_Outer = parent ? Of(*parent) : nullptr;
    }
    return m_Outer;
}

Ref<Canvas> Canvas::RootCanvas() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->RootCanvas() : Ref(const_cast<Canvas*>(this));
}

CanvasMode Canvas::Mode() const {
    return RootCanvas()->m_Mode;
}

Ref<Camera> Canvas::GetCamera() const {
    const Ref<Canvas> root = RootCanvas();
    // An overlay has no camera, even if one is set in its field.
    if (root->m_Mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return root->m_Camera ? root->m_Camera : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_Camera = std::move(camera);
    // Another camera means another place and size for the canvas, so it is fitted at once.
    FitToScreen();
    Scenes::MarkChanged();
}

float Canvas::ScaleFactor() const {
    return RootCanvas()->m_ScaleFactor;
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    return Project(GetCamera(), worldPoint);
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return Engine::ScreenToWorld(*GetTransform(), screenPoint);
}

void Canvas::FitToScreen() {
    // A world canvas keeps its own place, and an inner one is not fitted. A factor of 0 must not
    // get past here, as the size is divided by it.
    if (m_Mode == CanvasMode::World || m_ScaleFactor <= 0 || Outer()) {
        return;
    }
    const Ref<RectTransform> rect = GetRect();
    if (!rect) {
        return;
    }
    // Without a camera, the middle of the screen is the position, which fits the pivot of one half
    // set below.
    Vector3 position(Screen::Size() / 2.0f, 0);
    Vector3 angles;
    float scale = m_ScaleFactor;
    if (const Ref<Camera> camera = GetCamera()) {
        position = camera->ViewToWorld() * Vector4(0, 0, m_PlaneDistance, 1);
        angles = camera->GetTransform()->Angles();
        // Turns pixels into world units at that distance. If the view is 10 units high there and
        // the screen 1000 pixels, a factor of 2 gives a scale of 0.02; the rectangle is 500 high,
        // and 500 times 0.02 is the 10 units of the view.
        scale *= camera->ViewSize(m_PlaneDistance).y / Screen::Height();
    }

    // On a screen of 1920 by 1080, a factor of 2 gives a rectangle of 960 by 540. Both setters are
    // skipped while size and pivot are right.
    if (const Vector2 size = Screen::Size() / m_ScaleFactor; rect->Size() != size || rect->Pivot() != Vector2(0.5f)) {
        rect->SetPivot(Vector2(0.5f));
        rect->SetSize(size);
    }
    rect->SetLocalScale(scale);
    rect->SetAngles(angles);
    rect->SetPosition(position);
}

bool Canvas::IsShown() const {
    const Ref<Canvas> outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

const CanvasTree& Canvas::Tree() {
    // Refreshed on each call, so that drawing and hit tests see the objects as they are now.
    m_Tree->Refresh(*this);
    return *m_Tree;
}

void Canvas::Draw(Painter& painter) {
    if (IsShown()) {
        Tree().Draw(painter);
    }
}

bool Canvas::IsOverlay() const {
    // A canvas in camera mode counts as an overlay while there is neither a camera of its own nor
    // a main one.
    return Mode() != CanvasMode::World && !GetCamera();
}

bool Canvas::IsSeenBy(const Camera& camera, bool) const {
    return GetCamera() == &camera;
}

void Canvas::CheckContent(std::vector<std::string>& problems) const {
    if (!GetRect()) {
        problems.push_back("it needs a rectangle: give its object a `rect`");
    }
}

void Canvas::WhenEnabled() {
    // Listed first, then fitted at once rather than at the next layout.
    Runtime::Get<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::WhenDisabled() {
    Runtime::Get<CanvasSystem>().Remove(*this);
}

Vector2 LocalToScreen(const Transform& transform, Vector3 localPoint) {
    return Project(CameraOf(transform), transform.ToWorld(localPoint));
}

Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    return transform.ToLocal(ScreenToWorld(transform, screenPoint));
}

Vector3 ScreenToWorld(const Transform& transform, Vector2 screenPoint) {
    const Ref<Camera> camera = CameraOf(transform);
    // The plane is given by the object's world z alone. Without a camera, the screen point is
    // taken as x and y unchanged.
    const float z = transform.Position().z;
    return camera ? camera->ScreenToPlane(screenPoint, z) : Vector3(screenPoint, z);
}

Rect ScreenRect(const RectTransform& rect) {
    const Ref<Camera> camera = CameraOf(rect);
    // The bounds start inside out, so that the first corner sets both.
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 point = Project(camera, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Vector3 scale = rect.WorldScale();
    // A scale of 0 on either axis cannot be undone, so it is ruled out before the point is
    // converted to local coordinates.
    return scale.x != 0 && scale.y != 0 && rect.LocalRect().Contains(ScreenToLocal(rect, screenPoint));
}

} // namespace Engine
