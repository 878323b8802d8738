#pragma once

#include "framework/visuals/materials/ColorOperations.h"

namespace Zelkra {

/// Chooses the cheapest material that gives a look, and writes the look into it.
class DynamicShaderCore {
public:
    DynamicShaderCore();

    // Each of these is 0 for no change, and takes effect at the next `Redraw`.
    void SetSaturation(float value) { Change(m_Saturation, value); }
    void SetHue(float value) { Change(m_Hue, value); }
    void SetContrast(float value) { Change(m_Contrast, value); }
    void SetBrightnessAdd(float value) { Change(m_BrightnessAdd, value); }
    void SetBrightnessMultiply(float value) { Change(m_BrightnessMultiply, value); }

    void SetColor(Engine::Color color) { Change(m_Color, color); }
    void SetMask(bool mask) { Change(m_Mask, mask); }
    void SetShiny(bool shiny) { Change(m_Shiny, shiny); }
    void SetBlendMode(BlendModeFast::BlendMode mode) { Change(m_BlendMode, AnyBlendMode(mode)); }
    void SetBlendMode(BlendModeFast::LayerBlendMode mode) { Change(m_BlendMode, AnyBlendMode(mode)); }

    /// Tells whether the material is another one now.
    bool Redraw();
    const Engine::Ref<Engine::Material>& GetMaterial() const { return m_CurrentMaterial; }

private:
    using AnyBlendMode = std::variant<BlendModeFast::BlendMode, BlendModeFast::LayerBlendMode>;

    template <class T>
    void Change(T& field, T value) {
        m_Redraw |= std::exchange(field, value) != value;
    }
    /// The operation whose material it needs, ready but for its keys; none if a shared material serves.
    ColorOperationCore* ChooseOperation(const ColorKeys& keys);
    Engine::Ref<Engine::Material> ChooseShared(const ColorKeys& keys) const;
    void WriteProperties(Engine::Material& material) const;
    bool OnlyGreys() const;

    bool m_Redraw = false;
    Engine::Ref<Engine::Material> m_CurrentMaterial;
    bool m_Shiny = false;
    bool m_Mask = false;
    float m_Saturation = 0;
    float m_Hue = 0;
    float m_Contrast = 0;
    float m_BrightnessAdd = 0;
    float m_BrightnessMultiply = 0;
    Engine::Color m_Color;
    AnyBlendMode m_BlendMode = BlendModeFast::BlendMode::Alpha;

    // Each is made when it is first needed.
    std::optional<NoAlphaAddColorOperation> m_NoAlphaAddColorOperation;
    std::optional<MultiplyColorOperation> m_MultiplyColorOperationMultiply;
    std::optional<OverlayColorOperation> m_OverlayColorOperation;
    std::optional<NoAlphaAddColorOperationShiny> m_NoAlphaAddColorOperationShiny;
    std::optional<MultiplyColorOperationShiny> m_MultiplyColorOperationShinyMultiply;
    std::optional<OverlayColorOperationShiny> m_OverlayColorOperationShiny;
    std::optional<PhotoshopBlendMode> m_PhotoshopBlendMode;
};

} // namespace Zelkra
