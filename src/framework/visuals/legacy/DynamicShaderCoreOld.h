#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Zelkra {

/// Chooses a shared material for a plain or tinted look, and one of its own for any other. Setters take effect at once.
class DynamicShaderCoreOld {
public:
    enum class BLEND_MODE { NONE, NORMAL, ADD };

    // The keywords of its shaders.
    static constexpr std::string_view K_GREY = "GREY";
    static constexpr std::string_view K_HUE = "HUE";
    static constexpr std::string_view K_BRIGHTNESS = "BRIGHTNESS";
    static constexpr std::string_view K_BRIGHTNESS_MULTUPLY = "BRIGHTNESS_MULTUPLY";
    static constexpr std::string_view K_CONTRAST = "CONTRAST";
    static constexpr std::string_view K_COLOR = "COLORE";
    static constexpr std::string_view K_SHINY = "SHINY";
    static constexpr std::string_view K_CLIP = "CLIP";
    static constexpr std::string_view K_ATLAS = "ATLAS";
    static constexpr std::string_view K_MASK = "MASK";
    static constexpr std::string_view K_MASK_ADV = "MASK_ADV";

    DynamicShaderCoreOld();

    // These are 0 for no change.
    void SetGrey(float grey) { Change(m_Grey, grey); }
    void SetHue(float hue) { Change(m_Hue, hue); }
    void SetBrightness(float brightness) { Change(m_Brightness, brightness); }
    void SetBrightnessMultiply(float brightness) { Change(m_BrightnessM, brightness); }
    // These are 1 for no change.
    void SetContrast(float contrast) { Change(m_Contrast, contrast); }
    /// The share of the graphic's width that shows.
    void SetClip(float clip) { Change(m_Clip, clip); }

    void SetBlendMode(BLEND_MODE mode) { Change(m_BlendMode, mode); }
    void SetColor(Engine::Color color) { Change(m_Color, color); }
    void SetMask(bool mask) { Change(m_Mask, mask); }
    void SetShiny(bool shiny) { Change(m_Shiny, shiny); }
    void SetAtlas(bool atlas) { Change(m_Atlas, atlas); }
    /// The sprite's x, y, width and height in its atlas.
    void SetAtlasCoords(Engine::Vector4 coords) { Change(m_AtlasCoords, coords); }
    /// Whether even white counts as a tint.
    void SetShaderColorize(bool colorize) { Change(m_NeedColorizeShader, colorize); }
    /// Whether every look gets the material of its own that can also shine, clip and be masked.
    void SetOnlyDynamicShaderVertex(bool only) { Change(m_DynamicShaderVertex, only); }

    void Refresh();
    const Engine::Ref<Engine::Material>& GetMaterial() const { return m_CurrentMaterial; }

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) {
            Refresh();
        }
    }
    template <class T>
    T ByBlendMode(T none, T normal, T add) const {
        return m_BlendMode == BLEND_MODE::NONE ? none : m_BlendMode == BLEND_MODE::NORMAL ? normal : add;
    }
    Engine::Ref<Engine::Material> ChooseShared() const;
    void WriteLook(Engine::Material& material) const;

    Engine::Color m_Color;
    BLEND_MODE m_BlendMode = BLEND_MODE::NORMAL;
    float m_Grey = 0;
    float m_Hue = 0;
    float m_Brightness = 0;
    float m_BrightnessM = 0;
    float m_Contrast = 1;
    float m_Clip = 1;
    bool m_Shiny = false;
    bool m_Mask = false;
    bool m_Atlas = false;
    Engine::Vector4 m_AtlasCoords{0, 0, 1, 1};
    bool m_NeedColorizeShader = false;
    bool m_DynamicShaderVertex = false;

    Engine::Ref<Engine::Material> m_CurrentMaterial;
    // Each is made when it is first needed.
    std::shared_ptr<Engine::Material> m_MaterialDynamic;
    std::shared_ptr<Engine::Material> m_MaterialAdvancedVertex;
};
ENGINE_ENUM(DynamicShaderCoreOld::BLEND_MODE, NONE, NORMAL, ADD);

} // namespace Zelkra
