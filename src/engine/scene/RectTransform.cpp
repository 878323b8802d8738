/*
 * Keeps a rectangle's local position and extent in step with its anchors, pivot, anchored position
 * and size delta. Setters of these values end in FollowParent, which derives both from the
 * parent's rectangle; SetLocalPosition goes the other way and derives the anchored position.
 */
#include "engine/scene/RectTransform.h"

#include "engine/data/Codecs.h"

namespace Engine {

void RectTransform::Describe(Class<RectTransform>& type) {
    type.Field("AnchorMin", &RectTransform::m_AnchorMin)
        .Field("AnchorMax", &RectTransform::m_AnchorMax)
        .Field("Pivot", &RectTransform::m_Pivot)
        .Field("AnchoredPosition", &RectTransform::m_AnchoredPosition)
        .Field("SizeDelta", &RectTransform::m_SizeDelta);
}
ENGINE_CLASS(RectTransform, Transform);

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    FollowParent();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    FollowParent();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_AnchoredPosition = position;
    FollowParent();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    FollowParent();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_SizeDelta = max - min;
    // Uses the size delta just set: offsets (10, 10) and (30, 50) with pivot 0.5 give (20, 40) and
    // the position (20, 30).
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = m_Rect.Min();
    const Vector2 max = m_Rect.Max();
    return {ToWorld({min, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max, 0}), ToWorld({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    m_AnchoredPosition = Vector2(position) - AnchorPoint();
    MoveTo(position);
}

void RectTransform::WhenSettingsChanged() {
    MarkMoved();
    FollowParent();
}

void RectTransform::FollowParent() {
    MoveTo({AnchorPoint() + m_AnchoredPosition, LocalPosition().z});
    const Vector2 size = AnchorSpan() + m_SizeDelta;
    // The pivot is the origin: size (100, 40) with pivot (0.5, 0) puts the lower left corner at
    // (-50, 0).
    const Rect before = std::exchange(m_Rect, {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y});
    if (m_Rect != before) {
        AnnounceRect(size != before.Size());
    }
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent() ? Parent()->GetRect() : nullptr;
    return parent ? parent->m_Rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // With a parent from -50 to 50, anchors 0.2 and 0.6 and pivot 0.5, the mix is 0.4 and the
    // point -10.
    return parent.Min() + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

} // namespace Engine
