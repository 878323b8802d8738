/*
 * Turns the values of a look into the material that shows it. A setter that changes its value runs
 * `Refresh`, which takes a stock material from `SharedMSTOld` while the look is plain, tinted or
 * masked, and otherwise one that belongs to this core. Only a material of its own is written to,
 * by `WriteLook`, because a stock one is in use by other graphics too.
 */
#include "framework/visuals/legacy/DynamicShaderCoreOld.h"

#include "framework/visuals/legacy/SharedMSTOld.h"
#include "framework/visuals/materials/BlendModeFast.h"

using namespace Engine;

namespace Zelkra {

DynamicShaderCoreOld::DynamicShaderCoreOld() : m_CurrentMaterial(SharedMSTOld::Instance().MATERIAL_DEFAULT_NORMAL) {}

void DynamicShaderCoreOld::Refresh() {
    // The mask is left out here, since a mask alone has stock materials. With grey 0 it gets one
    // of those; with grey 0.5 it makes `vertex` true below.
    const bool needsVertex = m_DynamicShaderVertex || m_Shiny || m_Clip != 1;
    if (!needsVertex && m_Grey == 0 && m_Hue == 0 && m_Brightness == 0 && m_BrightnessM == 0 && m_Contrast == 1) {
        m_CurrentMaterial = ChooseShared();
        return;
    }
    const bool vertex = needsVertex || m_Mask;
    std::shared_ptr<Material>& own = vertex ? m_MaterialAdvancedVertex : m_MaterialDynamic;
    if (!own) {
        const SharedMSTOld& shared = SharedMSTOld::Instance();
        own = Material::Create(vertex ? shared.SHADER_DYNAMIC_VERTEX : shared.SHADER_DYNAMIC);
    }
    m_CurrentMaterial = own;
    WriteLook(*own);
}

Ref<Material> DynamicShaderCoreOld::ChooseShared() const {
    const SharedMSTOld& shared = SharedMSTOld::Instance();
    if (m_Color != Color::White() || m_NeedColorizeShader) {
        return ByBlendMode(shared.MATERIAL_DEFAULT_COLORIZE_NONE, shared.MATERIAL_DEFAULT_COLORIZE_NORMAL,
                           shared.MATERIAL_DEFAULT_COLORIZE_ADD);
    }
    if (m_Mask) {
        return ByBlendMode(shared.MATERIAL_BASIC_MASK_NONE, shared.MATERIAL_BASIC_MASK_NORMAL,
                           shared.MATERIAL_BASIC_MASK_ADD);
    }
    return ByBlendMode(shared.MATERIAL_DEFAULT_NONE, shared.MATERIAL_DEFAULT_NORMAL, shared.MATERIAL_DEFAULT_ADD);
}

void DynamicShaderCoreOld::WriteLook(Material& material) const {
    using BlendModeFast::BlendMode;
    BlendModeFast::SetBlendMode(material, ByBlendMode(BlendMode::NoAlpha, BlendMode::Alpha, BlendMode::Additive));
    material.SetKeyword(K_SHINY, m_Shiny);
    material.SetKeyword(K_MASK, m_Mask);
    material.SetKeyword(K_MASK_ADV, m_Mask && m_BlendMode == BLEND_MODE::NONE);
    material.SetKeyword(K_ATLAS, m_Atlas);
    // The whole texture is written when there is no atlas, so that the rectangle of an earlier
    // sprite does not stay in the kept material.
    material.SetVector("_TexcoordAtlas", m_Atlas ? m_AtlasCoords : Vector4(0, 0, 1, 1));

    const auto write = [&](std::string_view keyword, bool active, std::string_view property, float value) {
        material.SetKeyword(keyword, active);
        material.SetFloat(property, value);
    };
    write(K_GREY, m_Grey != 0, "_Grey", m_Grey);
    write(K_HUE, m_Hue != 0, "_Hue", m_Hue * 3.1415f);
    write(K_BRIGHTNESS, m_Brightness != 0, "_Brightness", m_Brightness);
    // Shifted so that 0 changes nothing: 0 gives a factor of 1, 0.5 gives 2, and -0.5 gives 0.
    write(K_BRIGHTNESS_MULTUPLY, m_BrightnessM != 0, "_BrightnessM", 2 * m_BrightnessM + 1);
    write(K_CONTRAST, m_Contrast != 1, "_Contrast", m_Contrast);
    write(K_CLIP, m_Clip != 1, "_Clip", m_Clip);
    material.SetKeyword(K_COLOR, m_Color != Color::White());
    material.SetColor("_Color", m_Color);
}

} // namespace Zelkra
