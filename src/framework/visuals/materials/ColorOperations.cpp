/*
 * Gives each colour operation a material of its own, made from the shader that its constructor
 * picks from `SharedMaterial`. The colour operations differ here only in that shader and in their
 * base class. `SetKeys` then switches on the parts of the shader that a look needs, and
 * `PhotoshopBlendMode` also chooses the layer mode by keyword.
 */
#include "framework/visuals/materials/ColorOperations.h"

#include "framework/visuals/materials/SharedMaterial.h"

using namespace Engine;

namespace Zelkra {

using namespace ShaderKeywords;

ColorOperationCore::ColorOperationCore(Ref<Shader> shader, Keys keys)
    : m_CurrentMaterial(Material::Create(std::move(shader))), m_Keys(keys) {}

void ColorOperationCore::SetKeys(const ColorKeys& keys) {
    Material& material = *m_CurrentMaterial;
    // A merged shader has two switches in place of six. Hue alone turns on the whole advanced
    // group, and a tint alone the whole basic one, so the values of the unused members of a group
    // still count and must be neutral.
    if (m_Keys == Keys::Merged) {
        material.SetKeyword(KEY_ADVANCED, keys.Saturation || keys.Contrast || keys.Hue);
        material.SetKeyword(KEY_BASIC, keys.Tint || keys.BrightnessAdd || keys.BrightnessMultiply);
        return;
    }
    material.SetKeyword(KEY_SATURATION, keys.Saturation);
    material.SetKeyword(KEY_CONTRAST, keys.Contrast);
    material.SetKeyword(KEY_HUE, keys.Hue);
    material.SetKeyword(KEY_TINT, keys.Tint);
    material.SetKeyword(KEY_BRIGHTNESS_ADDITIVE, keys.BrightnessAdd);
    material.SetKeyword(KEY_BRIGHTNESS_MULTIPLY, keys.BrightnessMultiply);
}

NoAlphaAddColorOperation::NoAlphaAddColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION) {}

MultiplyColorOperation::MultiplyColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION) {}

OverlayColorOperation::OverlayColorOperation()
    : ColorOperationCore(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION) {}

NoAlphaAddColorOperationShiny::NoAlphaAddColorOperationShiny()
    : MaskShiny(SharedMaterial::Instance().SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY) {}

MultiplyColorOperationShiny::MultiplyColorOperationShiny()
    : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY) {}

OverlayColorOperationShiny::OverlayColorOperationShiny()
    : MaskShinyMergeAdvancedBasic(SharedMaterial::Instance().SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY) {}

PhotoshopBlendMode::PhotoshopBlendMode()
    : ColorOperationMergeAdvancedBasic(SharedMaterial::Instance().PHOTOSHOP_BLENDMODE) {}

std::string PhotoshopBlendMode::ToShaderKeyword(BlendModeFast::LayerBlendMode mode) {
    // `ColorBurn` gives "BLENDMODES_MODE_COLORBURN". The name of the enum value is thus part of
    // the contract with the shader, and renaming it would make the keyword miss.
    return "BLENDMODES_MODE_" + ToUpper(EnumName(mode));
}

void PhotoshopBlendMode::SetBlendMode(BlendModeFast::LayerBlendMode mode) {
    if (m_BlendMode == mode) {
        return;
    }
    // Each mode has a keyword of its own, and enabling one does not disable another, so the former
    // must go first. While no mode has been set there is nothing to turn off, and the test above
    // lets any first mode through.
    if (m_BlendMode) {
        GetMaterial()->DisableKeyword(ToShaderKeyword(*m_BlendMode));
    }
    m_BlendMode = mode;
    GetMaterial()->EnableKeyword(ToShaderKeyword(mode));
}

} // namespace Zelkra
