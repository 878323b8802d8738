/*
 * Drives three particle systems of a chest, and the optional sounds that go with them, through
 * four stages. `PlayParticles` is registered by name and takes the stage as a number. It keeps no
 * state of its own, so a stage clears what an earlier one may have left running.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;

namespace Dorevi {

/// The particles and sounds of a chest. Its animation gives the cues.
class ChestParticleFX final : public Component {
public:
    static void Describe(Class<ChestParticleFX>& type) {
        type.Required("ClosedFX", &ChestParticleFX::m_ClosedFX)
            .Required("OpenFX", &ChestParticleFX::m_OpenFX)
            .Required("RewardFX", &ChestParticleFX::m_RewardFX)
            .Field("LandSFX", &ChestParticleFX::m_LandSFX)
            .Field("OpenSFX", &ChestParticleFX::m_OpenSFX)
            .Field("RewardSFX", &ChestParticleFX::m_RewardSFX)
            .Method("PlayParticles", &ChestParticleFX::PlayParticles);
    }

    // The numbers follow the order of `Step`: 0 is `Appearing` and 3 is `RewardLeaves`. Reordering
    // the enum would change what a caller's number means. Any other number does nothing.
    void PlayParticles(int step) {
        switch (step) {
        case Appearing:
            Remove(*m_ClosedFX);
            Remove(*m_OpenFX);
            m_RewardFX->Stop();
            break;
        case Landed:
            Remove(*m_OpenFX);
            Play(*m_ClosedFX, m_LandSFX);
            break;
        case Opened:
            // Stopped but not cleared, unlike in `Remove`, so particles already in the air are not
            // wiped when the opening effect starts.
            m_ClosedFX->Stop();
            Play(*m_OpenFX, m_OpenSFX);
            break;
        case RewardLeaves:
            Play(*m_RewardFX, m_RewardSFX);
            break;
        }
    }

private:
    enum Step { Appearing, Landed, Opened, RewardLeaves };

    static void Remove(ParticleSystem& particles) {
        particles.Stop();
        particles.Clear();
    }

    static void Play(ParticleSystem& particles, const Ref<AudioSource>& sound) {
        particles.Play();
        if (sound) {
            sound->Play();
        }
    }

    Ref<ParticleSystem> m_ClosedFX;
    Ref<ParticleSystem> m_OpenFX;
    Ref<ParticleSystem> m_RewardFX;
    Ref<AudioSource> m_LandSFX;
    Ref<AudioSource> m_OpenSFX;
    Ref<AudioSource> m_RewardSFX;
};
ENGINE_CLASS(ChestParticleFX, Component);

} // namespace Dorevi
