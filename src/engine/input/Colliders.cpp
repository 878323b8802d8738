/*
 * Finds which enabled collider lies under a point of the world or the screen. Colliders enter a
 * shared list when enabled and leave it when disabled, and both searches scan that list through
 * `Frontmost`. `Contains` brings the point into the object's local space and leaves the shape test
 * to the subclass.
 */
#include "engine/input/Colliders.h"

#include "engine/render/Camera.h"

namespace Engine {
namespace {

Global<std::vector<Ref<Collider>>> s_Live;

template <class Test>
Ref<Collider> Frontmost(Test isHit) {
    Ref<Collider> best;
    float bestZ = INFINITY;
    for (const Ref<Collider>& collider : *s_Live) {
        // The equals sign lets a later entry win a tie: of two colliders at z 0, the one enabled
        // last is returned.
        if (const float z = collider->GetTransform()->Position().z; z <= bestZ && isHit(*collider)) {
            best = collider;
            bestZ = z;
        }
    }
    return best;
}

} // namespace

bool PolygonContains(std::span<const Vector2> outline, Vector2 point) {
    // Counts the edges that a ray to the right crosses.
    bool inside = false;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vector2 from = outline[index], to = outline[(index + 1) % outline.size()];
        // Counting an end at exactly `point.y` as not above keeps a shared corner from being
        // counted twice as a ray passes through, and skips level edges, which would divide by
        // zero. For a square from 0 to 2 and the point (1, 1), only the edge at x = 2 flips the
        // result, so it is inside.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        }
    }
    return inside;
}

void Collider::Describe(Class<Collider>& type) {
    type.Field("Offset", &Collider::m_Offset);
}
ENGINE_CLASS(Collider, Component);

Ref<Collider> Collider::At(Vector2 worldPoint) {
    return Frontmost([&](const Collider& collider) { return collider.Contains(worldPoint); });
}

Ref<Collider> Collider::AtScreenPoint(Vector2 screenPoint) {
    return Frontmost([&](const Collider& collider) {
        const Ref<Camera> camera = Camera::Showing(*collider.GetSceneObject());
        // The camera is looked up per collider, and the point is projected onto that collider's
        // own z. Without a camera there is no hit.
        return camera && collider.Contains(camera->ScreenToPlane(screenPoint, collider.GetTransform()->Position().z));
    });
}

bool Collider::Contains(Vector2 worldPoint) const {
    const Transform& transform = *GetTransform();
    const Vector3 scale = transform.WorldScale();
    // A zero scale cannot be undone, so it contains nothing. The offset is subtracted in local
    // space and thus scales with the object.
    return scale.x != 0 && scale.y != 0 &&
           ShapeContains(Vector2(transform.ToLocal({worldPoint, transform.Position().z})) - m_Offset);
}

void Collider::WhenEnabled() {
    s_Live->emplace_back(this);
}

void Collider::WhenDisabled() {
    std::erase(*s_Live, this);
}

void BoxCollider::Describe(Class<BoxCollider>& type) {
    type.Field("Size", &BoxCollider::m_Size);
}
ENGINE_CLASS(BoxCollider, Collider);

bool BoxCollider::ShapeContains(Vector2 point) const {
    return std::abs(point.x) <= m_Size.x / 2 && std::abs(point.y) <= m_Size.y / 2;
}

void CircleCollider::Describe(Class<CircleCollider>& type) {
    type.Field("Radius", &CircleCollider::m_Radius);
}
ENGINE_CLASS(CircleCollider, Collider);

void PolygonCollider::Describe(Class<PolygonCollider>& type) {
    type.Required("Points", &PolygonCollider::m_Points);
}
ENGINE_CLASS(PolygonCollider, Collider);

} // namespace Engine
