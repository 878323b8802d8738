#include "framework/visuals/animators/RestingPace.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Runtime.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/visuals/decor/AlphaMaskBasic.h"

using namespace Engine;

namespace Zelkra {

void RestingPace::Describe(Class<RestingPace>& type) {
    type.Field("Share", &RestingPace::m_Share)
        .Field("MovesPerSecond", &RestingPace::m_MovesPerSecond)
        .Field("ChangeSeconds", &RestingPace::m_ChangeSeconds)
        .Field("Parameter", &RestingPace::m_Parameter);
}
ENGINE_CLASS(RestingPace, Component);

void RestingPace::WhenEnabled() {
    if (Runtime::Current().Options().Headless) {
        DestroyComponent(); // Nothing is drawn, so nothing need rest, and the frames are spared its call.
        return;
    }
    m_Animator = m_Parameter.empty() ? nullptr : GetComponent<Animator>();
    m_Player = m_Parameter.empty() ? GetComponent<ClipPlayer>() : nullptr;
    m_Mask = m_Parameter.empty() && !m_Player ? GetComponent<AlphaMaskBasic>() : nullptr;
    m_Particles = m_Parameter.empty() && !m_Player && !m_Mask ? GetComponent<ParticleSystem>() : nullptr;
    m_OwnSpeed = m_Player ? m_Player->Speed() : 1;
    m_Pace = 1;
    m_Owed = 0;
}

void RestingPace::WhenDisabled() {
    SetSpeed(1);
}

void RestingPace::SetSpeed(float share) {
    if (m_Player) {
        m_Player->SetSpeed(m_OwnSpeed * share);
    } else if (m_Animator) {
        m_Animator->SetFloat(m_Parameter, share);
    } else if (m_Mask) {
        m_Mask->SetPace(share);
    } else if (m_Particles) {
        m_Particles->SetPace(share);
    }
}

void RestingPace::EveryFrame() {
    if (!m_Player && !m_Animator && !m_Mask && !m_Particles) {
        return;
    }
    const float delta = Time::UnscaledDelta();
    if (!AtRest()) {
        m_Pace = 1;
        m_Owed = 0;
        SetSpeed(1);
        return;
    }
    // It slows down gently, so that the eye sees no jolt when the game begins to rest.
    const float easing = m_ChangeSeconds > 0 ? delta / m_ChangeSeconds : 1;
    m_Pace = std::max(m_Share, m_Pace - (1 - m_Share) * easing);
    m_Owed += m_Pace * delta;
    // The moments of moving are counted on the real clock, so that all that rest at one rate move in the same frames
    // and leave the others undrawn.
    const auto moment = static_cast<std::int64_t>(Time::RealSinceStart().TotalSeconds() * m_MovesPerSecond);
    // While it still slows down, it moves in every frame.
    const bool moves = m_Pace > m_Share || m_MovesPerSecond <= 0 || moment != m_LastMoment;
    m_LastMoment = moment;
    // The player advances by its speed times this frame's time, scaled or not as it plays: what is owed is in the
    // same unit as this frame's time, so the ratio plays it whole.
    SetSpeed(moves && delta > 0 ? m_Owed / delta : 0);
    if (moves) {
        m_Owed = 0;
    }
}

} // namespace Zelkra
