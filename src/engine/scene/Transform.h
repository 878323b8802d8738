#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What an object keeps when it gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy, and its position, rotation and scale. Angles are degrees; a positive one about
/// z turns anticlockwise.
class Transform : public Component {
public:
    static void Describe(Class<Transform>& type);

    const Ref<Transform>& Parent() const { return m_Parent; }
    /// Makes it the last child of `parent`, or a root of its scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);
    Ref<Transform> Root();
    /// Also true for itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Copy the list before a loop that adds, moves or re-parents children.
    const std::vector<Ref<Transform>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> Child(int index) const { return m_Children.at(index); }
    /// The descendant at a path such as "Frame/Door", active or not; empty if there is none.
    Ref<Transform> Find(std::string_view path) const;

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    Vector3 LocalPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Vector3 LocalAngles() const { return m_LocalAngles; }
    void SetLocalAngles(Vector3 angles);
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    /// The sum of its own and its ancestors' angles, which is exact while all turn about the same axis.
    Vector3 Angles() const;
    void SetAngles(Vector3 angles);
    /// The product of its own and its ancestors' scales.
    Vector3 WorldScale() const;

    const Matrix& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    /// Along an axis that is scaled to nothing, every point is at 0.
    Vector3 ToLocal(Vector3 worldPoint) const;

    /// Changes whenever `LocalToWorld`, or the size of a rectangle, may have. For caches.
    std::uint32_t Version() const;

    void WhenSettingsChanged() override;

protected:
    void MoveTo(Vector3 localPosition);
    void MarkMoved();
    /// Its parent, or its parent's rectangle, is another now.
    virtual void FollowParent() {}
    /// Tells its components and its children that its rectangle has changed.
    void AnnounceRect(bool resized);

private:
    friend class World;

    Ref<Transform> m_Parent;
    std::vector<Ref<Transform>> m_Children;
    Vector3 m_LocalPosition;
    Vector3 m_LocalAngles;
    Vector3 m_LocalScale{1};
    mutable Matrix m_LocalToWorld;
    mutable std::uint32_t m_Version = 0;
    mutable bool m_Moved = true;
};

} // namespace Engine
