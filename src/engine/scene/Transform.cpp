/*
 * Keeps the tree of transforms and their placement. Setters store local values and mark the
 * subtree as moved; the world matrix is worked out again only when somebody reads it, parents
 * first. World-space setters convert through the parent and end in the local ones. Changes of
 * parent or order go through `World`, which edits the lists on both sides and calls the hooks.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Format.h"
#include "engine/data/Codecs.h"
#include "engine/math/Numbers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

/// About z first, then x, then y.
Matrix RotationBy(Vector3 degrees) {
    Matrix rotation(1);
    // `glm::rotate` multiplies on the right, so the result is Y * X * Z and the last axis, z, acts
    // on a point first.
    for (const int axis : {1, 0, 2}) {
        if (degrees[axis] != 0) {
            rotation = glm::rotate(rotation, degrees[axis] * DegreesToRadians, Vector3(Matrix(1)[axis]));
        }
    }
    return rotation;
}

/// Divides axis by axis, and gives `fallback` where the divisor is nothing.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // 6 by 2 gives 3; 6 by 0 gives the fallback instead of infinity.
        value[axis] = std::abs(divisor[axis]) < 1e-12f ? fallback[axis] : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Transform::Describe(Class<Transform>& type) {
    type.Field("LocalPosition", &Transform::m_LocalPosition)
        .Field("LocalAngles", &Transform::m_LocalAngles)
        .Field("LocalScale", &Transform::m_LocalScale);
}
ENGINE_CLASS(Transform, Component);

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    // `IsChildOf` also holds for the transform itself, so this one test refuses every cycle,
    // before anything has changed.
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentError(GetSceneObject()->Path() + " cannot become a child of itself.");
    }
    // With the same parent nothing happens at all: the object keeps its place among its siblings.
    if (parent.Get() == m_Parent.Get()) {
        return;
    }
    // Read before `Attach`, since all of these are derived from the old parent.
    const Vector3 position = Position();
    const Vector3 angles = Angles();
    const Vector3 scale = WorldScale();
    const Ref<RectTransform> rect = GetRect();
    const Vector2 size = rect ? rect->Size() : Vector2();

    World& world = World::Current();
    SceneObject& object = *GetSceneObject();
    world.Attach(object, parent, object.GetScene());
    if (keep == Keep::WorldPlacement) {
        if (rect) {
            rect->SetSize(size);
        }
        SetPosition(position);
        SetAngles(angles);
        // A world scale of 6 below a parent of scale 2 becomes a local 3. Below a parent of scale
        // 0 no local scale could restore it, so the present one stays.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), m_LocalScale) : scale);
    }
    // Only now may hooks for creation and enabling run, so that they see the final placement.
    world.Settle(object);

    // Listed before the first call, as a hook may change the tree. An inactive object gives an
    // empty list, and so no notices.
    std::vector<Ref<SceneObject>> moved;
    ListSubtree(object, Search::ActiveOnly, moved);
    for (const Ref<SceneObject>& each : moved) {
        world.Notify(*each, World::Notice::ParentChanged);
    }
}

Ref<Transform> Transform::Root() {
    return m_Parent ? m_Parent->Root() : Ref(this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    Ref<Transform> found = GetTransform();
    for (const std::string& name : Split(path, '/')) {
        // Goes down one level per name: "Frame/Door" looks for Frame among the own children, then
        // for Door among Frame's.
        const auto* child =
            FindIf(found->m_Children, [&](const auto& each) { return each->GetSceneObject()->Name() == name; });
        if (!child) {
            return nullptr;
        }
        found = *child;
    }
    return found;
}

int Transform::SiblingIndex() const {
    return m_Parent ? IndexOf(m_Parent->m_Children, GetTransform())
                    : IndexOf(GetSceneObject()->GetScene()->Roots(), GetSceneObject());
}

void Transform::SetSiblingIndex(int index) {
    // `SetAsLastSibling` passes INT32_MAX, which equals no real index. Without this test a child
    // that is last already would count as a structure change and notify its parent each time.
    const bool staysLast = m_Parent && index >= m_Parent->ChildCount() && m_Parent->m_Children.back() == this;
    if (!staysLast && index != SiblingIndex()) {
        World::Current().Reorder(*this, index);
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    MoveTo(position);
}

void Transform::MoveTo(Vector3 localPosition) {
    // Writing the same value again marks nothing, so cached matrices and versions stay valid.
    if (std::exchange(m_LocalPosition, localPosition) != localPosition) {
        MarkMoved();
    }
}

void Transform::SetLocalAngles(Vector3 angles) {
    if (std::exchange(m_LocalAngles, angles) != angles) {
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) {
        MarkMoved();
    }
}

void Transform::SetPosition(Vector3 position) {
    // Goes through the virtual setter, so that a derived class can take part.
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Vector3 Transform::Angles() const {
    return m_Parent ? m_Parent->Angles() + m_LocalAngles : m_LocalAngles;
}

void Transform::SetAngles(Vector3 angles) {
    // The reverse of `Angles`: 90 below a parent at 30 is stored as 60.
    SetLocalAngles(m_Parent ? angles - m_Parent->Angles() : angles);
}

Vector3 Transform::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

const Matrix& Transform::LocalToWorld() const {
    // Asking the parent refreshes it too, so no transform is left fresh below a marked one.
    // `MarkMoved` relies on that when it stops early.
    if (std::exchange(m_Moved, false)) {
        Matrix local = glm::scale(RotationBy(m_LocalAngles), m_LocalScale);
        // Rotation times scale with the position as last column: a point is scaled, then rotated,
        // then moved.
        local[3] = Vector4(m_LocalPosition, 1);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
        ++m_Version;
    }
    return m_LocalToWorld;
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    return LocalToWorld() * Vector4(localPoint, 1);
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    // Hit testing asks this of every graphic, and nearly all are only moved and scaled.
    const Matrix& matrix = LocalToWorld();
    // Without a turn or a zero scale in x and y, the matrix can be undone axis by axis: with an
    // offset of 10 and a scale of 2, a world 16 is a local (16 - 10) / 2 = 3.
    if (matrix[0].y == 0 && matrix[0].z == 0 && matrix[1].x == 0 && matrix[1].z == 0 &&
        matrix[0].x * matrix[1].y != 0) {
        return Divide(worldPoint - Vector3(matrix[3]), {matrix[0].x, matrix[1].y, matrix[2].z}, Vector3());
    }
    // Otherwise each ancestor undoes its own step first, from the root down.
    Vector3 offset = (m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint) - m_LocalPosition;
    if (m_LocalAngles != Vector3()) {
        // A vector on the left multiplies by the transpose, which for a rotation is the inverse.
        offset = Vector4(offset, 0) * RotationBy(m_LocalAngles);
    }
    return Divide(offset, m_LocalScale, Vector3());
}

std::uint32_t Transform::Version() const {
    // The count rises only when the matrix is worked out again, so a pending move must be applied
    // first. Several moves between two reads count as one.
    LocalToWorld();
    return m_Version;
}

void Transform::WhenSettingsChanged() {
    // The fields may have been written directly, as in `World::Clone`, past the setters that mark.
    MarkMoved();
}

void Transform::MarkMoved() {
    // A move of an inactive object does not count as a change.
    if (GetSceneObject() && GetSceneObject()->IsActive()) {
        World::Current().CountChange();
    }
    const auto markSubtree = [](const auto& self, Transform& top) -> void {
        // Below a transform that is marked, all are.
        if (!std::exchange(top.m_Moved, true)) {
            for (const Ref<Transform>& child : top.m_Children) {
                self(self, *child);
            }
        }
    };
    markSubtree(markSubtree, *this);
}

void Transform::AnnounceRect(bool resized) {
    MarkMoved();
    // By index, with the size read anew, because a child's reaction may change the list.
    for (std::size_t index = 0; index < m_Children.size(); ++index) {
        m_Children[index]->FollowParent();
    }
    if (resized) {
        World::Current().Notify(*GetSceneObject(), World::Notice::RectResized);
    }
}

} // namespace Engine
