#pragma once

#include "framework/visuals/legacy/DynamicShaderCoreOld.h"
#include "framework/visuals/legacy/SharedMSTOld.h"

// What `DynamicMaterial` replaces. See `DynamicShaderCoreOld` for the meaning of the values.

namespace Zelkra {

/// Recolours the graphic on its object, and takes over its colour. Setters show at once.
class DynamicMaterialOldBase : public Engine::Component {
public:
    using BLEND_MODE = DynamicShaderCoreOld::BLEND_MODE;

    static void Describe(Engine::Class<DynamicMaterialOldBase>& type);

    void SetBlendMode(BLEND_MODE mode) { Pass(&DynamicShaderCoreOld::SetBlendMode, m_BlendMode = mode); }
    void SetGrey(float grey) { Pass(&DynamicShaderCoreOld::SetGrey, m_Grey = grey); }
    void SetHue(float hue) { Pass(&DynamicShaderCoreOld::SetHue, m_Hue = hue); }
    void SetContrast(float contrast) { Pass(&DynamicShaderCoreOld::SetContrast, m_Contrast = contrast); }
    void SetMaskGui(bool mask) { Pass(&DynamicShaderCoreOld::SetMask, m_Mask = mask); }
    virtual void SetClip(float clip) { Pass(&DynamicShaderCoreOld::SetClip, clip); }
    virtual void SetShiny(bool shiny) { Pass(&DynamicShaderCoreOld::SetShiny, shiny); }

    Engine::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Color color);
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    float Brightness() const { return m_Brightness; }
    float BrightnessMultiply() const { return m_BrightnessM; }
    // Without `setVariable` the value only shows, until the next `Refresh`.
    void SetBrightness(float brightness, bool setVariable = true);
    void SetBrightnessMultiply(float brightness, bool setVariable = true);

    Engine::Ref<Engine::Material> GetMaterial() { return Core().GetMaterial(); }
    /// Applies all fields, and follows a change of sprite.
    virtual void Refresh();

protected:
    /// Sets it up on first use.
    DynamicShaderCoreOld& Core();

    BLEND_MODE m_BlendMode = BLEND_MODE::NORMAL;
    float m_Grey = 0;
    Engine::Color m_Color;
    float m_Hue = 0;
    float m_Brightness = 0;
    float m_BrightnessM = 0;
    float m_Contrast = 1;
    bool m_Mask = false;
    bool m_RefreshEveryFrame = false;

private:
    template <class T>
    void Pass(void (DynamicShaderCoreOld::*set)(T), T value) {
        (Core().*set)(value);
        m_RendererWrapper.SetMaterial(GetMaterial());
    }
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override { m_RendererWrapper.SetMaterialDefault(); }
    void WhenDestroyed() override { m_RendererWrapper.SetMaterialDefault(); }
    void EveryFrame() override;

    std::optional<DynamicShaderCoreOld> m_DynamicShader;
    RendererWrapperOld m_RendererWrapper;
};

/// The kind that the older animators drive.
class DynamicMaterialOld final : public DynamicMaterialOldBase {
public:
    static void Describe(Engine::Class<DynamicMaterialOld>& type);

    void SetClip(float clip) override { DynamicMaterialOldBase::SetClip(m_Clip = clip); }
    void SetShiny(bool shiny) override { DynamicMaterialOldBase::SetShiny(m_Shiny = shiny); }
    void Refresh() override;

private:
    float m_Clip = 1;
    bool m_Shiny = false;
    bool m_ForceColor = false; ///< Whether even white counts as a tint.
};

/// The kind with a colour code.
class DynamicMaterial2Old final : public DynamicMaterialOldBase {
public:
    static void Describe(Engine::Class<DynamicMaterial2Old>& type);

    /// All the fields in one line: "NORMAL#0#FFFFFFFF#0#0#0#1#False#False".
    std::string GetColorCode() const;
    /// Takes a faulty code as far as it is right; ignores one with another number of fields.
    void SetColorCode(std::string code);
    /// The fields as they were after the last `SetColorCode`.
    const std::string& ColorCode() const { return m_ColorCode; }

    /// Each replaces the colour tween before it.
    Engine::Tween DoColor(Engine::Color color, float duration, float delay = 0);
    Engine::Tween DoAlpha(float alpha, float duration, float delay = 0);

private:
    void WhenCreated() override { SetColorCode(m_ColorCode); }

    std::string m_ColorCode;
};

} // namespace Zelkra
