#pragma once

#include "engine/scene/Transform.h"

#include <array>

namespace Engine {

/// A rectangle that is placed within its parent's. It is valid at all times, also while inactive.
///
/// The anchors are two points of the parent, from (0, 0) at its lower left to (1, 1) at its upper right. The pivot is
/// such a point of this rectangle; it lies at the local position, and scale and rotation are about it.
class RectTransform final : public Transform {
public:
    static void Describe(Class<RectTransform>& type);

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// By how much it is larger than the space between the anchors: its size, where they coincide.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    /// From the lower anchor to the lower left corner. Setting it leaves the other corner where it is.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper anchor to the upper right corner.
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return m_Rect.Size(); }
    /// Gives it that size with the anchors as they are.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In its own space, where the pivot is at the origin.
    const Rect& LocalRect() const { return m_Rect; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;
    void WhenSettingsChanged() override;

private:
    void FollowParent() override;
    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return ParentRect().Size() * (m_AnchorMax - m_AnchorMin); }
    /// Where the pivot would be, in the parent's space, at an anchored position of zero.
    Vector2 AnchorPoint() const;

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100};
    Rect m_Rect{-50, -50, 100, 100};
};

} // namespace Engine
