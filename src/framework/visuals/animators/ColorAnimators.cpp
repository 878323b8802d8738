/*
 * Turns animation progress into colour changes, on a dynamic material or directly on a graphic,
 * and spreads one alpha over a whole group. The two animators are called back through
 * `UpdateProgress` with a progress and a flag for rest; `AlphaGroup` instead compares its field
 * with the last value written.
 */
#include "framework/visuals/animators/ColorAnimators.h"

#include "framework/visuals/DynamicMaterial.h"

using namespace Engine;

namespace Zelkra {

void DynamicMaterialAnimator::Describe(Class<DynamicMaterialAnimator>& type) {
    type.Field("Transition", &DynamicMaterialAnimator::m_Transition)
        .Field("FromTo", &DynamicMaterialAnimator::m_FromTo)
        .Field("Color", &DynamicMaterialAnimator::m_Color);
}
ENGINE_CLASS(DynamicMaterialAnimator, TimeAnimatorEngine);

// `UpdateProgress` uses the material without a test, so the object must have one.
void DynamicMaterialAnimator::CheckContent(std::vector<std::string>& problems) const {
    if (!GetComponent<DynamicMaterial>()) {
        problems.emplace_back("A DynamicMaterialAnimator needs a DynamicMaterial on its object.");
    }
}

void DynamicMaterialAnimator::WhenCreated() {
    m_DynamicMaterial = GetComponent<DynamicMaterial>();
}

void DynamicMaterialAnimator::UpdateProgress(float progressValue, bool turnOff) {
    constexpr bool offset = true;
    DynamicMaterial& material = *m_DynamicMaterial;
    // Clears every offset, whichever transition is chosen. Alpha and colour are written to the
    // material's own field, so they keep their last value.
    if (turnOff) {
        material.SetBrightnessMultiply(0, offset);
        material.SetBrightnessAddictive(0, offset);
        material.SetSaturation(0, offset);
        material.SetHue(0, offset);
        material.SetContrast(0, offset);
        return;
    }
    // With the default range of 0 to 0.75, progress 0.5 gives 0.375.
    const float value = Lerp(m_FromTo.x, m_FromTo.y, progressValue);
    switch (m_Transition) {
    case Transition::BrightnessMultiply:
        return material.SetBrightnessMultiply(value, offset);
    case Transition::BrightnessAdditive:
        return material.SetBrightnessAddictive(value, offset);
    case Transition::Alpha:
        return material.SetAlpha(value);
    case Transition::Color:
        return material.SetColor(m_Color.Evaluate(progressValue));
    case Transition::Saturation:
        return material.SetSaturation(value, offset);
    case Transition::Contrast:
        return material.SetContrast(value, offset);
    case Transition::Hue:
        return material.SetHue(value, offset);
    }
}

void ColorBasicAnimator::Describe(Class<ColorBasicAnimator>& type) {
    type.Field("Transition", &ColorBasicAnimator::m_Transition)
        .Field("FromTo", &ColorBasicAnimator::m_FromTo)
        .Field("Color", &ColorBasicAnimator::m_Color);
}
ENGINE_CLASS(ColorBasicAnimator, TimeAnimatorEngine);

void ColorBasicAnimator::WhenEnabled() {
    // Bound before the base class runs, so that an `UpdateProgress` it may cause finds the
    // graphic.
    m_RendererWrapper.SetGameObject(GetSceneObject());
    TimeAnimatorEngine::WhenEnabled();
}

void ColorBasicAnimator::UpdateProgress(float progressValue, bool turnOff) {
    // A colour ignores `turnOff` and shows the gradient at the progress given.
    if (m_Transition == Transition::Color) {
        m_RendererWrapper.SetColor(m_Color.Evaluate(progressValue));
    } else {
        m_RendererWrapper.SetAlpha(turnOff ? 0 : Lerp(m_FromTo.x, m_FromTo.y, progressValue));
    }
}

void AlphaGroup::Describe(Class<AlphaGroup>& type) {
    type.Field("Alpha", &AlphaGroup::m_Alpha).Method("SetAlpha", &AlphaGroup::SetAlpha);
}
ENGINE_CLASS(AlphaGroup, UpdateInEditorCore);

void AlphaGroup::OnUpdate() {
    // The last value starts at -1, so the default alpha of 1 is written in the first update. After
    // that an alpha set elsewhere stays until `m_Alpha` changes.
    if (std::exchange(m_LastAlphaValue, m_Alpha) != m_Alpha) {
        m_RenrerWrapper.SetAlpha(m_Alpha);
    }
}

} // namespace Zelkra
