#pragma once

#include "framework/core/update/FastUpdate.h"
#include "framework/visuals/materials/BlendModeFast.h"

namespace Zelkra {

class DynamicShaderCore;
class IRendererWrapper;

/// Recolours the image or sprite renderer on its object, and takes over its colour.
///
/// The fields may be written directly, and show in the next frame. A graphic that is only tinted or only greyed shares
/// the draw call of its neighbours; any other look is drawn by itself.
class DynamicMaterial : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<DynamicMaterial>& type);

    DynamicMaterial();
    ~DynamicMaterial() override;

    bool FastBlendModes = true; ///< Whether `BlendMode` counts, or `LayerBlendMode`.
    BlendModeFast::BlendMode BlendMode = BlendModeFast::BlendMode::Alpha;
    BlendModeFast::LayerBlendMode LayerBlendMode = BlendModeFast::LayerBlendMode::Screen;
    float Saturation = 0; ///< -1 is grey.
    Engine::Color Color;
    float Hue = 0;                 ///< 1 is half way round the colour wheel.
    float BrightnessAddictive = 0; ///< From -1, black, to 1, white.
    float BrightnessMultiply = 0;  ///< -1 is black, and 0.2 twice as bright.
    float Contrast = 0;            ///< -1 is flat grey, and 0.1 doubles it.
    bool MaskEnabled = false;

    // With `offset` these set an amount that is added to the field, and is no part of the colour code.
    void SetSaturation(float value, bool offset = false);
    void SetHue(float value, bool offset = false);
    void SetBrightnessAddictive(float value, bool offset = false);
    void SetBrightnessMultiply(float value, bool offset = false);
    void SetContrast(float value, bool offset = false);

    Engine::Color GetColor() const { return Color; }
    void SetColor(Engine::Color color);
    void SetAlpha(float alpha) { SetColor(Color.WithAlpha(alpha)); }
    void SetMaskGui(bool mask) { MaskEnabled = mask; }
    /// A `ShinyAnimator` does this, in every frame.
    void SetShiny(bool shiny);
    void SetBlendMode(BlendModeFast::BlendMode mode);
    void SetBlendMode(BlendModeFast::LayerBlendMode mode);
    void SetAllValues();

    /// Each replaces the colour tween before it.
    Engine::Tween DoColor(Engine::Color color, float duration, float delay = 0);
    Engine::Tween DoAlpha(float alpha, float duration, float delay = 0);

    /// All the fields in one line: "On|Alpha|0|FFFFFFFF|0|0|0|0|Off".
    std::string GetColorCode() const;
    /// Takes what it can of a faulty code, with a warning.
    void SetColorCode(std::string code);
    /// As last applied, or as content gave it.
    const std::string& ColorCode() const { return m_ColorCode; }
    /// Brings the fields and the code into line after either was edited.
    void ColorCodeValidate();

    IRendererWrapper& GetRendererWrapper();
    Engine::Ref<Engine::Material> GetMaterial();

protected:
    virtual std::unique_ptr<IRendererWrapper> CreateRendererWrapper() const;

    void OnUpdate() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool IsShowing() const { return m_DynamicShaderCore && IsActiveAndEnabled(); }
    /// Hands everything but the colour to the core, which notices what has changed.
    void PassLook();
    /// Whichever of its field and the graphic has changed gives the other its colour.
    void SynchroniseColor();
    void ReadColorCode(const std::vector<std::string>& fields);

    std::string m_ColorCode;
    std::string m_LastColorCode;

    float m_OffsetSaturation = 0;
    float m_OffsetHue = 0;
    float m_OffsetBrightnessAddictive = 0;
    float m_OffsetBrightnessMultiply = 0;
    float m_OffsetContrast = 0;

    std::unique_ptr<DynamicShaderCore> m_DynamicShaderCore;
    std::unique_ptr<IRendererWrapper> m_RendererWrapper;
    Engine::Tween m_ColorTween;

    std::optional<Engine::Color> m_LastColor; ///< What it last gave the graphic.
};

/// The same for every graphic on and below its object. All take its colour; texts take nothing else.
class DynamicMaterialGroup final : public DynamicMaterial {
public:
    static void Describe(Engine::Class<DynamicMaterialGroup>& type);

    /// A note for designers: the group leaves none of them out.
    std::vector<Engine::Ref<Engine::SceneObject>> IgnoreGameObjects;

private:
    std::unique_ptr<IRendererWrapper> CreateRendererWrapper() const override;
    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return UpdateExecutionOrder::OnBeforeUpdate; }
};

} // namespace Zelkra
