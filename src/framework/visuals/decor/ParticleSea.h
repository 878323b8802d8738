#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "framework/core/update/FastUpdate.h"

namespace Zelkra {

/// Lays the particles of a system out as a square in x and z, and lets waves roll through it in y. Tilt the system's
/// object about x to see it from above.
class ParticleSea final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<ParticleSea>& type);

    /// Emits the particles. It runs when the component starts.
    void Setup();
    /// Shapes them as the waves stand at the very beginning, and leaves their colours.
    void CreateParticles();
    /// Raises the waves to that roughness and height; without `start`, calms them.
    Engine::Tween DOPlay(bool start, float noise, float height, float duration);

private:
    void WhenStarted() override { Setup(); }
    void OnUpdate() override;
    void Shape(Engine::Vector2 drift, bool recolor);

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    int m_SeaResolution = 25; ///< Particles along a side.
    float m_Spacing = 0.25f;
    float m_NoiseScale = 0.2f; ///< Waves from one particle to the next.
    float m_HeightScale = 3;
    Engine::Gradient m_ColorGradient; ///< From trough to crest, however high those are.
    float m_PerlinNoiseAnimX = 0.01f;
    float m_PerlinNoiseAnimY = 0.01f;

    std::vector<Engine::Particle> m_ParticlesArray;
};

} // namespace Zelkra
