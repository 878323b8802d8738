#pragma once

#include "engine/Engine.h"

namespace Engine {
class Animator;
class ClipPlayer;
class ParticleSystem;
} // namespace Engine

namespace Zelkra {

class AlphaMaskBasic;

/// Slows the endless clip of the `ClipPlayer` beside it while the game rests, and lets it move only a few times a
/// second then, so that a large, slow motion such as turning rays draws its box again seldom instead of in every frame.
/// At the first touch the clip plays on at its own speed. With a `Parameter`, it sets that float of the `Animator`
/// beside it instead, the speed of the states that name it: 1 at their own speed. Without a clip player, it paces the
/// drift of an `AlphaMaskBasic` beside it, or else the particles of a `ParticleSystem`.
class RestingPace final : public Engine::Component {
public:
    static void Describe(Engine::Class<RestingPace>& type);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    float m_Share = 0.25f;       ///< Of the clip's own speed, at rest.
    float m_MovesPerSecond = 6;  ///< At rest; in between, the clip stands still.
    float m_ChangeSeconds = 1.5; ///< Over which it slows down once the game rests.
    std::string m_Parameter;

    /// Plays the clip (or drifts the mask) at that share of its own speed in this frame.
    void SetSpeed(float share);

    Engine::Ref<Engine::ClipPlayer> m_Player;
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<AlphaMaskBasic> m_Mask;
    Engine::Ref<Engine::ParticleSystem> m_Particles;
    float m_OwnSpeed = 1;
    float m_Pace = 1;              ///< The share of its own speed now, which eases toward the share at rest.
    float m_Owed = 0;              ///< Real seconds of the clip at its own speed that are still to be played.
    std::int64_t m_LastMoment = 0; ///< Of moving, counted in moves since the start.
};

} // namespace Zelkra
