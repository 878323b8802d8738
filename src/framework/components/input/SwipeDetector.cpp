/*
 * Turns a press and its release into a swipe direction. A press counts only if it begins inside
 * the given rectangle, or anywhere when there is none, and the release uses it up before GetSwipe
 * judges the way between the two.
 */
#include "framework/components/input/SwipeDetector.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Zelkra {

Swipe SwipeDetector::DetectSwipe(const Ref<RectTransform>& detectRectangle) {
    const Vector2 position = Input::PointerPosition();
    if (Input::PointerWentDown() && (!detectRectangle || ContainsScreenPoint(*detectRectangle, position))) {
        m_FirstPressPos = position;
    }
    if (Input::PointerWentUp() && m_FirstPressPos) {
        return GetSwipe(position - *std::exchange(m_FirstPressPos, std::nullopt));
    }
    return Swipe::NotDetected;
}

Swipe SwipeDetector::GetSwipe(Vector2 way) {
    if (glm::length(way) < Input::DragThreshold) {
        return Swipe::NotDetected;
    }
    const Vector2 direction = glm::normalize(way);
    // Up and down take 30 degrees to either side of the vertical, left and right about 17 to
    // either side of the horizontal. A way of (1, 1) has both parts near 0.71 and matches neither.
    if (std::abs(direction.x) < 0.5f) {
        return direction.y > DETECT_TRESHOLD ? Swipe::Up : Swipe::Down;
    }
    if (std::abs(direction.y) < 0.3f) {
        return direction.x > DETECT_TRESHOLD ? Swipe::Right : Swipe::Left;
    }
    return Swipe::NotDetected;
}

} // namespace Zelkra
