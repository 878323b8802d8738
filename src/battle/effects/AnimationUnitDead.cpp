/*
 * Feeds a dissolve shader through a material that the component creates once and lends to the
 * Graphic beside it while enabled. Progress comes from the tween of AnimateProgress or, in
 * animation mode, from the m_Progress field, copied each frame. SetProgress writes only to the
 * material and leaves the field alone, while Refresh writes the field's value.
 */
#include "battle/effects/AnimationUnitDead.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

using namespace Engine;

namespace Dorevi {

void AnimationUnitDead::Describe(Class<AnimationUnitDead>& type) {
    type.Field("AddBlendMode", &AnimationUnitDead::m_AddBlendMode)
        .Field("AnimationMode", &AnimationUnitDead::m_AnimationMode)
        .Required("DissolveTexture", &AnimationUnitDead::m_DissolveTexture)
        .Required("DissolveGradientTexture", &AnimationUnitDead::m_DissolveGradientTexture)
        .Field("Progress", &AnimationUnitDead::m_Progress)
        .Field("Edge", &AnimationUnitDead::m_Edge)
        .Field("EdgeColorAround", &AnimationUnitDead::m_EdgeColorAround)
        .Field("EdgeColorPower", &AnimationUnitDead::m_EdgeColorPower)
        .Field("EdgeHDR", &AnimationUnitDead::m_EdgeHDR)
        .Field("EdgeDistortion", &AnimationUnitDead::m_EdgeDistortion)
        .Method("Animate", &AnimationUnitDead::Animate);
}
ENGINE_CLASS(AnimationUnitDead, Component);

Material& AnimationUnitDead::OwnMaterial() {
    // Made on first use, so progress can be set before the component is ever enabled.
    if (!m_Material) {
        m_Material = Material::Create(Shader::Find("zk/anim/UnitDead"));
    }
    return *m_Material;
}

void AnimationUnitDead::AnimateProgress(float from, float to, float time, float delay) {
    // An earlier tween would go on writing its own progress to the same material.
    m_Animation.Kill();
    m_Animation = Tweens::Between(this, from, to, time, [this](float progress) { SetProgress(progress); })
                      .SetEase(Ease::Linear)
                      .SetDelay(delay);
    // Shows the start value at once; with a delay, the present look is left as it is meanwhile.
    if (delay <= 0) {
        SetProgress(from);
    }
}

void AnimationUnitDead::SetProgress(float progress) {
    OwnMaterial().SetFloat("_Progress", progress);
}

void AnimationUnitDead::SetAddBlendMode(bool additive) {
    m_AddBlendMode = additive;
    Refresh();
}

void AnimationUnitDead::Refresh() {
    Material& material = OwnMaterial();
    material.SetFloat("_Progress", m_Progress);
    material.SetFloat("_Edge", m_Edge);
    material.SetFloat("_EdgeAround", m_EdgeColorAround);
    material.SetFloat("_EdgeAroundPower", m_EdgeColorPower);
    material.SetFloat("_EdgeAroundHDR", m_EdgeHDR);
    material.SetFloat("_EdgeDistortion", m_EdgeDistortion);
    material.SetTexture("_EdgeAroundRamp", m_DissolveGradientTexture);
    material.SetTexture("_DissolveTex", m_DissolveTexture);
    // One adds the graphic onto the whole background; otherwise a source alpha of 0.25 keeps 0.75
    // of it.
    material.SetInt("MyDstMode",
                    static_cast<int>(m_AddBlendMode ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha));
}

void AnimationUnitDead::WhenEnabled() {
    GetComponent<Graphic>()->SetMaterial(OwnMaterial());
    Refresh();
}

void AnimationUnitDead::WhenDisabled() {
    GetComponent<Graphic>()->SetMaterial(nullptr);
}

void AnimationUnitDead::EveryFrame() {
    // The tween is stopped, as both would write the same value.
    if (m_AnimationMode) {
        m_Animation.Kill();
        SetProgress(m_Progress);
    }
}

} // namespace Dorevi
