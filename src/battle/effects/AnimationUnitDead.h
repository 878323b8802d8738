#pragma once

#include "engine/Engine.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Dorevi {

/// Burns away the graphic beside it. Progress runs from 1, all there, to 0, all gone.
class AnimationUnitDead final : public Engine::Component {
public:
    static void Describe(Engine::Class<AnimationUnitDead>& type);

    /// Dissolves it within a second.
    void Animate() { AnimateProgress(1, 0, 1, 0); }
    /// Both times are seconds.
    void AnimateProgress(float from, float to, float time, float delay);
    void SetProgress(float progress);
    void SetAddBlendMode(bool additive);
    /// Writes all its settings to the material.
    void Refresh();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    Engine::Material& OwnMaterial();

    bool m_AddBlendMode = false;
    bool m_AnimationMode = false; ///< Whether a clip drives `m_Progress`, in place of `AnimateProgress`.
    Engine::Ref<Engine::Asset> m_DissolveTexture;         ///< Noise: dark spots go first.
    Engine::Ref<Engine::Asset> m_DissolveGradientTexture; ///< The colours of the embers, the hottest on the left.
    float m_Progress = 1;
    float m_Edge = 0.2f;            ///< The softness of the holes.
    float m_EdgeColorAround = 0.2f; ///< The width of the embers.
    float m_EdgeColorPower = 1;     ///< How fast they cool with distance.
    float m_EdgeHDR = 1.5f;         ///< Their brightness.
    float m_EdgeDistortion = 0.2f;  ///< How much the holes waver.

    std::shared_ptr<Engine::Material> m_Material;
    Engine::Tween m_Animation;
};

} // namespace Dorevi
