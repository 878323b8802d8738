#pragma once

#include "engine/Engine.h"

namespace Zelkra {

enum class Swipe { NotDetected, Up, Down, Left, Right };

class SwipeDetector {
public:
    static constexpr float DETECT_TRESHOLD = 0.1f;

    /// Call it in every frame; it answers in the one of the release. With a rectangle, only a press in it counts.
    Swipe DetectSwipe(const Engine::Ref<Engine::RectTransform>& detectRectangle = {});
    /// For the way from press to release. A tap and a diagonal are none.
    static Swipe GetSwipe(Engine::Vector2 way);

private:
    std::optional<Engine::Vector2> m_FirstPressPos;
};

} // namespace Zelkra
