#include "framework/visuals/animators/RestingPace.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/app/MainLoop.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Zelkra {

void RestingPace::Describe(Class<RestingPace>& type) {
    type.Field("Share", &RestingPace::m_Share)
        .Field("MovesPerSecond", &RestingPace::m_MovesPerSecond)
        .Field("ChangeSeconds", &RestingPace::m_ChangeSeconds);
}
ENGINE_CLASS(RestingPace, Component);

void RestingPace::WhenEnabled() {
    m_Player = GetComponent<ClipPlayer>();
    m_OwnSpeed = m_Player ? m_Player->Speed() : 1;
    m_Pace = 1;
    m_Owed = m_SinceMove = 0;
}

void RestingPace::WhenDisabled() {
    if (m_Player) {
        m_Player->SetSpeed(m_OwnSpeed);
    }
}

void RestingPace::EveryFrame() {
    if (!m_Player) {
        return;
    }
    const float delta = Time::UnscaledDelta();
    if (Input::Untouched() < RestAfter) {
        m_Pace = 1;
        m_Owed = m_SinceMove = 0;
        m_Player->SetSpeed(m_OwnSpeed);
        return;
    }
    // It slows down gently, so that the eye sees no jolt when the game begins to rest.
    const float easing = m_ChangeSeconds > 0 ? delta / m_ChangeSeconds : 1;
    m_Pace = std::max(m_Share, m_Pace - (1 - m_Share) * easing);
    m_Owed += m_Pace * delta;
    m_SinceMove += delta;
    // While it still slows down, it moves in every frame.
    const bool moves = m_Pace > m_Share || m_MovesPerSecond <= 0 || m_SinceMove * m_MovesPerSecond >= 1;
    // The player advances by its speed times this frame's time, scaled or not as it plays: what is owed is in the
    // same unit as this frame's time, so the ratio plays it whole.
    m_Player->SetSpeed(moves && delta > 0 ? m_OwnSpeed * m_Owed / delta : 0);
    if (moves) {
        m_Owed = 0;
        m_SinceMove = m_MovesPerSecond > 0 ? std::fmod(m_SinceMove, 1 / m_MovesPerSecond) : 0;
    }
}

} // namespace Zelkra
