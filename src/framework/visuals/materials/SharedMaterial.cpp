/*
 * Looks up the materials and shaders that the dynamic materials draw on, once in the constructor,
 * and hands out the shared ones by blend mode. The three getters differ only in the set they
 * offer: plain, tinted or masked. Each passes its five materials to Choose, which uses the mode's
 * number as the index. Since users get references to the same materials, a property written into
 * one would show wherever it is drawn.
 */
#include "framework/visuals/materials/SharedMaterial.h"

using namespace Engine;

namespace Zelkra {

using BlendModeFast::BlendMode;

namespace {

// The name is a path below Materials, so "Tint/AlphaTint" is looked up as
// "Materials/Tint/AlphaTint".
Ref<Material> Load(const std::string& name) {
    return Content::Find<Material>("Materials/" + name);
}

Ref<Shader> ColorOperation(const std::string& name) {
    return Shader::Find("DynamicMaterial/ColorOperation/" + name);
}

/// The choices stand in the order of the modes.
Ref<Material> Choose(BlendMode mode, const std::array<Ref<Material>, 5>& choices) {
    // A negative value turns into a huge index here, so it fails the range check below just as one
    // of 5 or more does, and falls back to Alpha.
    const auto index = static_cast<std::size_t>(mode);
    return choices[index < choices.size() ? index : static_cast<std::size_t>(BlendMode::Alpha)];
}

Global<SharedMaterial> s_Instance;

} // namespace

const SharedMaterial& SharedMaterial::Instance() {
    return *s_Instance;
}

SharedMaterial::SharedMaterial() {
    FILL = Load("Default/Fill");
    NO_ALPHA = Load("Default/NoAlpha");
    ALPHA = Load("Default/Alpha");
    ADDITIVE = Load("Default/Additive");
    MULTIPLY = Load("Default/Multiply");
    OVERLAY = Load("Default/Overlay");

    NO_ALPHA_TINT = Load("Tint/NoAlphaTint");
    ALPHA_TINT = Load("Tint/AlphaTint");
    ADDITIVE_TINT = Load("Tint/AdditiveTint");
    MULTIPLY_TINT = Load("Tint/MultiplyTint");
    OVERLAY_TINT = Load("Tint/OverlayTint");

    NO_ALPHA_TINT_MASK = Load("Tint/Mask/NoAlphaMask");
    ALPHA_TINT_MASK = Load("Tint/Mask/AlphaMask");
    ADDITIVE_TINT_MASK = Load("Tint/Mask/AdditiveMask");
    MULTIPLY_TINT_MASK = Load("Tint/Mask/MultiplyMask");
    OVERLAY_TINT_MASK = Load("Tint/Mask/OverlayMask");

    SHADER_NO_ALPHA_ADD_COLOR_OPERATION = ColorOperation("NoAlphaAdditive");
    SHADER_MUTIPLY_COLOR_OPERATION = ColorOperation("Multiply");
    SHADER_OVERLAY_COLOR_OPERATION = ColorOperation("Overlay");
    SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY = ColorOperation("MaskShiny/NoAlphaAdditive");
    SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY = ColorOperation("MaskShiny/Multiply");
    SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY = ColorOperation("MaskShiny/Overlay");
    PHOTOSHOP_BLENDMODE = Shader::Find("DynamicMaterial/PhotoshopBlendModes");

    // The one material that is created here rather than found in content, so this object holds it
    // by a shared pointer.
    MATERIAL_DEFAULT_SPRITE = Material::Create(Shader::Find("Sprites/Default"));
}

Ref<Material> SharedMaterial::GetFast(BlendMode mode) const {
    // The position in the list must equal the mode's number. A new mode needs an entry in all
    // three getters and a larger array in Choose, or it is drawn as Alpha.
    return Choose(mode, {NO_ALPHA, ALPHA, ADDITIVE, MULTIPLY, OVERLAY});
}

Ref<Material> SharedMaterial::GetTint(BlendMode mode) const {
    return Choose(mode, {NO_ALPHA_TINT, ALPHA_TINT, ADDITIVE_TINT, MULTIPLY_TINT, OVERLAY_TINT});
}

Ref<Material> SharedMaterial::GetMaskTint(BlendMode mode) const {
    // There is no untinted masked set, so a masked graphic gets one of these whether or not it has
    // a tint.
    return Choose(mode,
                  {NO_ALPHA_TINT_MASK, ALPHA_TINT_MASK, ADDITIVE_TINT_MASK, MULTIPLY_TINT_MASK, OVERLAY_TINT_MASK});
}

} // namespace Zelkra
