#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// Keeps the orthographic camera beside it on a target, a little behind in time.
class FollowCamera final : public Component {
public:
    static void Describe(Class<FollowCamera>& type);

    Ref<Camera> Lens() const;
    /// Where the target shows: from the middle of the screen, in screen heights, with y pointing down.
    Vector2 ScreenPosition() const { return m_ScreenPosition; }
    void SetScreenPosition(Vector2 position) { m_ScreenPosition = position; }

private:
    /// It begins on the target.
    void WhenEnabled() override;
    void AfterEveryFrame() override;
    void Frame();

    Ref<Transform> m_Target;
    Vector2 m_ScreenPosition;
    float m_Damping = 0.2f; ///< Seconds in which it closes about two thirds of a gap.

    Vector2 m_Focus;
};

} // namespace Engine
