#pragma once

#include "engine/Engine.h"

namespace Engine {
class ClipPlayer;
}

namespace Zelkra {

/// Slows the endless clip of the `ClipPlayer` beside it while the game rests, and lets it move only a few times a
/// second then, so that a large, slow motion such as turning rays draws its box again seldom instead of in every frame.
/// At the first touch the clip plays on at its own speed.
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

    Engine::Ref<Engine::ClipPlayer> m_Player;
    float m_OwnSpeed = 1;
    float m_Pace = 1;      ///< The share of its own speed now, which eases toward the share at rest.
    float m_Owed = 0;      ///< Real seconds of the clip at its own speed that are still to be played.
    float m_SinceMove = 0; ///< Real seconds.
};

} // namespace Zelkra
