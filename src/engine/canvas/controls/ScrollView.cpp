/*
 * Shifts the content's anchored position by drags, the wheel, calls and its own speed. Drags,
 * wheel, Reveal and Coast work out a shift, ask Overshoot how far that would leave the ends, and
 * pass the corrected shift to MoveContent. AfterEveryFrame measures the speed while a finger
 * drags, otherwise lets Coast carry the content on or spring it back, and raises OnValueChanged if
 * the bounds differ from those it saw last. Ends are compared in the viewport's space.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/input/Handlers.h"

namespace Engine {
namespace {

/// How quickly content that is past its end comes back, and loses its own speed; per second.
constexpr float SpringRate = 12;
constexpr float BrakeRate = 25;
/// How quickly the speed of a fling follows that of the finger; per second.
constexpr float FollowRate = 20;
/// Units a second below which it stops.
constexpr float RestingSpeed = 5;

/// How far content follows a finger that has pulled it past its end.
float Stretch(float pull, float viewLength) {
    // A small pull gives about 0.55 of itself, and no pull reaches viewLength: in a view of 400, a
    // pull of 100 gives about 48 and one of 400 about 142.
    return viewLength > 0 ? pull / (std::abs(pull) / viewLength + 1 / 0.55f) : 0;
}

/// In the space of an ancestor. It goes by local placements, so it holds also while a view is hidden at a scale of 0.
Rect BoundsIn(const Transform& space, const RectTransform& rect) {
    Vector2 min = rect.LocalRect().Min(), max = rect.LocalRect().Max();
    for (const Transform* place = &rect; place && place != &space; place = place->Parent().Get()) {
        min = min * Vector2(place->LocalScale()) + Vector2(place->LocalPosition());
        max = max * Vector2(place->LocalScale()) + Vector2(place->LocalPosition());
    }
    // A negative scale swaps the corners, hence the sorting. Rotation is not counted.
    return Rect::Between(glm::min(min, max), glm::max(min, max));
}

} // namespace

void ScrollView::Describe(Class<ScrollView>& type) {
    type.Required("Content", &ScrollView::m_Content)
        .Field("Viewport", &ScrollView::m_Viewport)
        .Field("Horizontal", &ScrollView::m_Horizontal)
        .Field("Vertical", &ScrollView::m_Vertical)
        .Field("Movement", &ScrollView::m_Movement)
        .Field("Inertia", &ScrollView::m_Inertia)
        .Field("Deceleration", &ScrollView::m_Deceleration)
        .Field("WheelStep", &ScrollView::m_WheelStep)
        .Field("OnValueChanged", &ScrollView::OnValueChanged);
}
ENGINE_CLASS(ScrollView, Component);

Vector2 ScrollView::NormalizedPosition() const {
    Layout::Flush();
    const Rect content = ContentBounds(), view = Viewport()->LocalRect();
    Vector2 position(0, 1);
    for (const int axis : {0, 1}) {
        // Content that fits has nothing hidden to divide by and keeps (0, 1). With a view from
        // -200 to 200 and content from -500 to 500, the result is 300 / 600 = 0.5.
        if (const float hidden = content.Size()[axis] - view.Size()[axis]; hidden > 0.01f) {
            position[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) {
        if (FreeAxes()[axis] != 0) {
            SetAxisPosition(axis, position[axis]);
        }
    }
}

void ScrollView::SetAxisPosition(int axis, float position) {
    Layout::Flush();
    const Rect content = ContentBounds(), view = Viewport()->LocalRect();
    Vector2 shift;
    shift[axis] = (view.Min() - content.Min() - position * (content.Size() - view.Size()))[axis];
    m_Velocity[axis] = 0;
    MoveContent(shift);
}

void ScrollView::Reveal(const RectTransform& part) {
    Layout::Flush();
    const Rect view = Viewport()->LocalRect(), bounds = BoundsIn(*Viewport(), part);
    const Vector2 shift = glm::max(view.Min() - bounds.Min(), 0.0f) + glm::min(view.Max() - bounds.Max(), 0.0f);
    StopMovement();
    MoveContent((shift + Overshoot(shift)) * FreeAxes());
}

// Equal moves count as vertical. The search for another handler starts at the parent, since from
// here it would ask this view again without end.
bool ScrollView::WantsDrag(const PointerEvent& pointer) const {
    const Vector2 moved = glm::abs(pointer.Position - pointer.PressPosition);
    const Ref<Transform>& parent = GetTransform()->Parent();
    return (moved.x > moved.y ? m_Horizontal : m_Vertical) || !parent ||
           !NearestHandler<IDragHandler>(parent->GetSceneObject(),
                                         [&](const auto& each) { return each.WantsDrag(pointer); });
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    m_Dragging = true;
    // The content takes up the finger where the drag began, so that it does not jump by the threshold.
    m_GrabPoint = ScreenToLocal(*Viewport(), pointer.Position - pointer.Delta);
    m_GrabbedPosition = m_LastPosition = m_Content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!m_Dragging) {
        return;
    }
    // Reckoned from the start of the drag rather than step by step, so that content held back at
    // an end meets the finger again where it lost it.
    const Vector2 wanted = m_GrabbedPosition + ScreenToLocal(*Viewport(), pointer.Position) - m_GrabPoint;
    Vector2 shift = wanted - m_Content->AnchoredPosition();
    const Vector2 back = Overshoot(shift);
    shift += back;
    if (m_Movement == ScrollMovement::Elastic) {
        // The shift now stops at the end; this lets it go past by the damped pull, so that 100
        // beyond in a view of 400 becomes about 48.
        shift -= Vector2(Stretch(back.x, Viewport()->Size().x), Stretch(back.y, Viewport()->Size().y));
    }
    MoveContent(shift * FreeAxes());
}

void ScrollView::OnScroll(const PointerEvent& pointer) {
    // The wheel moves a row as it does a column.
    const Vector2 notches =
        m_Vertical ? Vector2(-pointer.Scroll.x, -pointer.Scroll.y) : Vector2(pointer.Scroll.y - pointer.Scroll.x, 0);
    const Vector2 shift = notches * m_WheelStep;
    StopMovement();
    MoveContent((shift + Overshoot(shift)) * FreeAxes());
}

void ScrollView::WhenDisabled() {
    m_Dragging = false;
    // Makes the first frame after the next enabling raise OnValueChanged.
    m_LastBounds.reset();
    StopMovement();
}

void ScrollView::AfterEveryFrame() {
    if (!m_Content) {
        return;
    }
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    if (m_Dragging && m_Inertia && seconds > 0) {
        // At 60 frames a second this goes a third of the way to the finger's speed each frame, so
        // a finger that rests before letting go leaves little speed.
        m_Velocity = Lerp(m_Velocity, (m_Content->AnchoredPosition() - m_LastPosition) / seconds, seconds * FollowRate);
    } else if (!m_Dragging) {
        Coast(seconds);
    }
    m_LastPosition = m_Content->AnchoredPosition();

    const std::pair bounds(ContentBounds(), Viewport()->LocalRect());
    if (std::exchange(m_LastBounds, bounds) != bounds) {
        OnValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    Vector2 shift = m_Velocity * seconds;
    const Vector2 back = Overshoot(shift);
    for (const int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        if (back[axis] == 0) {
            // A power of the time, so that the frame rate does not matter: at 0.135, a speed of
            // 1000 is 135 after a second.
            speed *= std::pow(m_Deceleration, seconds);
        } else if (m_Movement == ScrollMovement::Clamped || std::abs(back[axis]) < 0.5f) {
            // The spring below covers only a share of the way each frame and would never quite
            // arrive, so the last half unit is taken at once.
            shift[axis] += back[axis];
            speed = 0;
        } else {
            shift[axis] += back[axis] * (1 - std::exp(-SpringRate * seconds));
            speed *= std::exp(-BrakeRate * seconds);
        }
        speed = m_Inertia && std::abs(speed) >= RestingSpeed ? speed : 0;
    }
    MoveContent(shift * FreeAxes());
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = BoundsIn(*Viewport(), *m_Content);
    // Content 100 high in a view of 400 lacks 300. With its pivot at the top, all of that is added
    // below, so the content comes to rest at the top.
    const Vector2 lacking = glm::max(Viewport()->Size() - bounds.Size(), 0.0f);
    return Rect::Between(bounds.Min() - lacking * m_Content->Pivot(),
                         bounds.Max() + lacking * (1.0f - m_Content->Pivot()));
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
    if (m_Movement == ScrollMovement::Unrestricted) {
        return {};
    }
    const Rect content = ContentBounds(), view = Viewport()->LocalRect();
    // At most one term an axis differs from 0, as the bounds are no smaller than the view. Content
    // from -800 to 200 in a view from -200 to 200, moved by -50, would end at 150 and gives 50.
    return glm::min(view.Min() - content.Min() - shift, 0.0f) + glm::max(view.Max() - content.Max() - shift, 0.0f);
}

void ScrollView::MoveContent(Vector2 shift) {
    if (glm::length(shift) > 0.001f) {
        m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + shift);
    }
}

} // namespace Engine
