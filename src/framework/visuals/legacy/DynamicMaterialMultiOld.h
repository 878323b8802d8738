#pragma once

#include "framework/visuals/legacy/DynamicShaderCoreOld.h"

namespace Zelkra {

class RendererPair;

/// A graphic's own colour, and the material that shows it with the group's look.
struct ColorMaterialPair {
    Engine::Color Color;
    DynamicShaderCoreOld DynamicShader;
};

/// Recolours every graphic on and below its object, active or not. One that has a colour of its own keeps it, and gets
/// a material of its own; texts take only the grey, the brightness and the tint.
class DynamicMaterialMultiOld final : public Engine::Component {
public:
    using BLEND_MODE = DynamicShaderCoreOld::BLEND_MODE;

    static void Describe(Engine::Class<DynamicMaterialMultiOld>& type);

    void SetBlendMode(BLEND_MODE mode) { Set(m_BlendMode, mode); }
    void SetGrey(float grey) { Set(m_Grey, grey); }
    Engine::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Color color) { Set(m_Color, color); }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    void SetBrightness(float brightness) { Set(m_Brightness, brightness); }
    void SetContrast(float contrast) { Set(m_Contrast, contrast); }
    void SetMaskGui(bool mask) { Set(m_MaskGuiMode, mask); }
    /// Whether the objects of the ignore list are recoloured all the same.
    void SetIgnoreIngnoreList(bool ignore) { Set(m_IgnoreIgnoreList, ignore); }

    void Refresh();
    /// Gives every graphic the plain look.
    void SetDefault();

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        if (IsActiveAndEnabled()) {
            Refresh();
        }
    }
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override { SetDefault(); }
    void EveryFrame() override;

    std::vector<RendererPair> Pictures() const;
    bool IsIgnored(const Engine::Component& graphic) const;
    void PassLook(DynamicShaderCoreOld& core, Engine::Color color) const;
    void RefreshChilds();
    void RefreshTexts();

    BLEND_MODE m_BlendMode = BLEND_MODE::NORMAL;
    float m_Grey = 0;
    Engine::Color m_Color;
    float m_Brightness = 0;
    float m_Contrast = 1;
    bool m_MaskGuiMode = false;
    std::vector<Engine::Ref<Engine::SceneObject>> m_IngonreList; ///< Objects, without their children, that stay plain.
    bool m_RefreshPropertyInUpdate = false;

    bool m_IgnoreIgnoreList = false;
    std::optional<DynamicShaderCoreOld> m_MainMaterial;
    Engine::OrderedMap<Engine::Ref<Engine::Component>, ColorMaterialPair> m_OwnMaterials;
    std::shared_ptr<Engine::Material> m_TextMaterial;
};

} // namespace Zelkra
