#pragma once

#include "engine/data/DataEvent.h"
#include "engine/input/Pointer.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
ENGINE_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Moves its content behind a viewport by drags and the wheel. The whole of its rectangle catches the pointer; a
/// `RectMask` on the viewport hides what lies outside.
class ScrollView : public Component, public virtual IDragHandler, public virtual IScrollHandler {
public:
    static void Describe(Class<ScrollView>& type);

    /// With the normalized position, late in each frame in which the content has moved or either has changed its size.
    DataEvent<Vector2> OnValueChanged;

    const Ref<RectTransform>& GetContent() const { return m_Content; }
    void SetContent(Ref<RectTransform> content) { m_Content = std::move(content); }
    /// Its own rectangle unless set.
    Ref<RectTransform> Viewport() const { return m_Viewport ? m_Viewport : GetRect(); }

    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool IsVertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }

    /// (0, 0) shows the lower left of the content, (1, 1) its upper right: a list begins at y = 1.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalPosition(float position) { SetAxisPosition(0, position); }
    void SetVerticalPosition(float position) { SetAxisPosition(1, position); }
    /// Scrolls, by as little as it takes, until that part of the content is in view.
    void Reveal(const RectTransform& part);

    /// Of the content, in units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }

    /// Leaves a drag across its direction to a drag handler above it, if there is one.
    bool WantsDrag(const PointerEvent& pointer) const override;
    void OnPotentialDrag(const PointerEvent& pointer) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override { m_Dragging = false; }
    void OnScroll(const PointerEvent& pointer) override;

protected:
    void WhenDisabled() override;

private:
    void AfterEveryFrame() override;
    void Coast(float seconds);
    void SetAxisPosition(int axis, float position);
    /// 1 along the axes that scroll, else 0.
    Vector2 FreeAxes() const { return Vector2(m_Horizontal, m_Vertical); }
    /// In the viewport's space, and at least as large as the viewport.
    Rect ContentBounds() const;
    /// The move that would bring the content back within its ends after a move by `shift`.
    Vector2 Overshoot(Vector2 shift) const;
    void MoveContent(Vector2 shift);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    bool m_Inertia = true;
    float m_Deceleration = 0.135f; ///< The share of its speed that is left after a second.
    float m_WheelStep = 120;       ///< Units a notch.

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_GrabPoint; ///< In the viewport's space.
    Vector2 m_GrabbedPosition;
    Vector2 m_LastPosition;
    std::optional<std::pair<Rect, Rect>> m_LastBounds; ///< Of the content and the viewport.
};

} // namespace Engine
