#pragma once

#include "framework/animation/TimeAnimatorEngine.h"
#include "framework/visuals/RendererWrapper.h"

namespace Zelkra {

class DynamicMaterial;

/// Drives one setting of the dynamic material on its object. At rest it takes back all but a colour or an alpha.
class DynamicMaterialAnimator final : public TimeAnimatorEngine {
public:
    enum class Transition { BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation, Contrast, Hue };

    static void Describe(Engine::Class<DynamicMaterialAnimator>& type);

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenCreated() override;
    void UpdateProgress(float progressValue, bool turnOff) override;

    Transition m_Transition = Transition::BrightnessMultiply;
    Engine::Vector2 m_FromTo{0, 0.75f};
    Engine::Gradient m_Color;
    Engine::Ref<DynamicMaterial> m_DynamicMaterial;
};
ENGINE_ENUM(DynamicMaterialAnimator::Transition, BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation,
            Contrast, Hue);

/// Drives the colour or the alpha of the graphic on its object. At rest the alpha is 0.
class ColorBasicAnimator final : public TimeAnimatorEngine {
public:
    enum class Transition { Alpha = 1, Color };

    static void Describe(Engine::Class<ColorBasicAnimator>& type);

private:
    void WhenEnabled() override;
    void UpdateProgress(float progressValue, bool turnOff) override;

    Transition m_Transition = Transition::Alpha;
    Engine::Vector2 m_FromTo{0, 1};
    Engine::Gradient m_Color;
    RendererWrapper m_RendererWrapper;
};
ENGINE_ENUM(ColorBasicAnimator::Transition, Alpha, Color);

/// Gives one alpha to every graphic that was on or below its object when it was created.
class AlphaGroup final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<AlphaGroup>& type);

    float Alpha() const { return m_Alpha; }
    /// Shows in the next frame.
    void SetAlpha(float alpha) { m_Alpha = alpha; }

private:
    void WhenCreated() override { m_RenrerWrapper.SetGameObject(GetSceneObject()); }
    void OnUpdate() override;

    RendererWrapperGroup m_RenrerWrapper;
    float m_Alpha = 1;
    float m_LastAlphaValue = -1;
};

} // namespace Zelkra
