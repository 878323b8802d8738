/*
 * Emits a square of particles once, then reshapes its own array of them from Perlin noise in each
 * update and hands that back to the system. The waves roll because the noise is sampled a little
 * further along each time. `Setup` has to fill the array first; while it is empty, updates do
 * nothing.
 */
#include "framework/visuals/decor/ParticleSea.h"

#include <glm/gtc/noise.hpp>

using namespace Engine;

namespace Zelkra {

namespace {

// Added once per update, whatever time that took: 60 updates move the noise by 0.6 on both axes.
constexpr float DriftPerFrame = 0.01f;

} // namespace

void ParticleSea::Describe(Class<ParticleSea>& type) {
    type.Required("ParticleSystem", &ParticleSea::m_ParticleSystem)
        .Field("SeaResolution", &ParticleSea::m_SeaResolution)
        .Field("Spacing", &ParticleSea::m_Spacing)
        .Field("NoiseScale", &ParticleSea::m_NoiseScale)
        .Field("HeightScale", &ParticleSea::m_HeightScale)
        .Field("ColorGradient", &ParticleSea::m_ColorGradient)
        .Field("PerlinNoiseAnimX", &ParticleSea::m_PerlinNoiseAnimX)
        .Field("PerlinNoiseAnimY", &ParticleSea::m_PerlinNoiseAnimY);
}
ENGINE_CLASS(ParticleSea, UpdateInEditorCore);

void ParticleSea::Setup() {
    const int count = m_SeaResolution * m_SeaResolution;
    // The limit is set before emitting, so that the system has room for the whole square: 625
    // particles at a resolution of 25.
    m_ParticleSystem->SetMaxParticles(count);
    m_ParticleSystem->Emit(count);
    m_ParticlesArray = m_ParticleSystem->Particles();
    // Makes the array fit the square exactly, whatever number of particles the system returned.
    m_ParticlesArray.resize(count);
}

void ParticleSea::CreateParticles() {
    Shape({}, false);
}

// Runs two tweens of equal length but returns only the one for the noise, so what a caller adds to
// the result does not reach the height.
Tween ParticleSea::DOPlay(bool start, float noise, float height, float duration) {
    const auto tween = [&](float* value, float end) {
        return Tweens::To(
            this, [value] { return *value; }, [value](float now) { *value = now; }, start ? end : 0, duration);
    };
    tween(&m_HeightScale, height);
    return tween(&m_NoiseScale, noise);
}

void ParticleSea::OnUpdate() {
    if (!m_ParticlesArray.empty()) {
        Shape({m_PerlinNoiseAnimX, m_PerlinNoiseAnimY}, true);
        m_PerlinNoiseAnimX += DriftPerFrame;
        m_PerlinNoiseAnimY += DriftPerFrame;
    }
}

void ParticleSea::Shape(Vector2 drift, bool recolor) {
    for (int index = 0; index < CountOf(m_ParticlesArray); ++index) {
        // The integer division gives the row and the remainder the column: at a resolution of 25,
        // index 27 lies at (1, 2).
        const Vector2 place(index / m_SeaResolution, index % m_SeaResolution);
        // Maps noise from -1..1 to 0..1, so a noise of 0 gives 0.5 and, at a height scale of 3, a
        // height of 1.5. The gradient takes the value before that scaling.
        const float wave = Clamp01((glm::perlin(place * m_NoiseScale + drift) + 1) / 2);
        m_ParticlesArray[index].Position = {place.x * m_Spacing, wave * m_HeightScale, place.y * m_Spacing};
        if (recolor) {
            m_ParticlesArray[index].StartColor = m_ColorGradient.Evaluate(wave);
        }
    }
    m_ParticleSystem->SetParticles(m_ParticlesArray);
}

} // namespace Zelkra
