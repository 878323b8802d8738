// How the hero's walk is seen and heard. Both follow the movement on their own object, and rest without one.

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "map/walking/PlayerWorldMapMovement.h"

using namespace Engine;

namespace Dorevi {

class PlayerAnimatorAnimation final : public Component {
public:
    static void Describe(Class<PlayerAnimatorAnimation>& type) {
        type.Required("Animator", &PlayerAnimatorAnimation::m_Animator);
    }

private:
    void WhenStarted() override { m_PlayerMovement = GetComponent<IWorldMapMovement>(); }

    void WhenEnabled() override {
        Face(m_EndPosition);
        m_Animator->Advance(0);
    }

    void EveryFrame() override {
        const bool moving = m_PlayerMovement && m_PlayerMovement->IsMoving();
        if (moving) {
            const Vector2 direction = glm::normalize(m_PlayerMovement->Velocity());
            Face(direction);
            m_EndPosition = direction * 0.1f;
        } else {
            Face(m_EndPosition);
        }
        m_Animator->SetBool("Moving", moving);
    }

    void Face(Vector2 direction) {
        m_Animator->SetFloat("VelocityX", direction.x);
        m_Animator->SetFloat("VelocityY", direction.y);
    }

    Ref<Animator> m_Animator;
    Ref<IWorldMapMovement> m_PlayerMovement;
    Vector2 m_EndPosition; ///< The facing that is kept while standing.
};
ENGINE_CLASS(PlayerAnimatorAnimation, Component);

/// Footsteps, one after the other and never the same twice.
class PlayerSounds final : public Component {
public:
    static void Describe(Class<PlayerSounds>& type) { type.Required("SoundGroup", &PlayerSounds::m_SoundGroup); }

private:
    void WhenStarted() override { m_PlayerMovement = GetComponent<IWorldMapMovement>(); }
    void WhenDisabled() override { m_SoundChange = 0; }

    void EveryFrame() override {
        if (!m_PlayerMovement || !m_PlayerMovement->IsMoving()) {
            m_MovementSound = -1;
            m_SoundChange = 0;
        } else if (m_SoundChange > 0) {
            m_SoundChange -= Time::Delta();
        } else {
            PlayStep();
        }
    }

    void PlayStep() {
        const int last = m_MovementSound;
        do {
            m_MovementSound = Random::Cosmetic().Range(0, CountOf(m_SoundGroup));
        } while (m_MovementSound == last && m_SoundGroup.size() > 1);
        const Ref<AudioClip>& clip = m_SoundGroup.at(m_MovementSound);
        Audio::Play(clip);
        m_SoundChange = clip->Length();
    }

    std::vector<Ref<AudioClip>> m_SoundGroup;
    Ref<IWorldMapMovement> m_PlayerMovement;
    int m_MovementSound = -1; ///< The one played last on this walk.
    float m_SoundChange = 0;  ///< Seconds until the next.
};
ENGINE_CLASS(PlayerSounds, Component);

} // namespace Dorevi
