/*
 * Loads the textures and shaders and builds the stock materials that the older dynamic materials
 * have in common, and gives a renderer its default material back. `DynamicShaderCoreOld` hands
 * these materials out as they are, so a value written to one of them would show on all the
 * graphics that use it. Looks that need values of their own start from the two dynamic shaders
 * instead.
 */
#include "framework/visuals/legacy/SharedMSTOld.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/visuals/legacy/DynamicShaderCoreOld.h"
#include "framework/visuals/materials/BlendModeFast.h"

using namespace Engine;

namespace Zelkra {

using BlendModeFast::BlendMode;

namespace {

Global<SharedMSTOld> s_Instance;

std::shared_ptr<Material> Make(std::string_view shader) {
    return Material::Create(Shader::Find(shader));
}

// For shaders that take their blend factors from properties, so that one shader serves several
// modes.
std::shared_ptr<Material> Make(std::string_view shader, BlendMode mode) {
    const auto material = Make(shader);
    BlendModeFast::SetBlendMode(*material, mode);
    return material;
}

} // namespace

const SharedMSTOld& SharedMSTOld::Instance() {
    return *s_Instance;
}

SharedMSTOld::SharedMSTOld() {
    SHINY_GRADIENT = TextureHelper::LoadRepeating("ZKGradient");
    SHINY_GRADIENT_1 = TextureHelper::LoadRepeating("ZKGradient1");
    SHINY_GRADIENT_2 = TextureHelper::LoadRepeating("ZKGradient2");
    SHINY_GRADIENT_3 = TextureHelper::LoadRepeating("ZKGradient3");
    DISSOLVE_EDGE_SCHEMA = TextureHelper::LoadRepeating("DissolveSchema");
    DISSOLVE_EDGE_GRADIENT = TextureHelper::LoadRepeating("DissolveGradient");

    SHADER_DYNAMIC = Shader::Find("zk/dynamic/DynamicShader");
    SHADER_DYNAMIC_VERTEX = Shader::Find("zk/dynamic/DynamicShaderVertex");

    MATERIAL_DEFAULT_COLORIZE_ADD = Make("zk/dynamic/Colorize", BlendMode::Additive);
    MATERIAL_DEFAULT_COLORIZE_NONE = Make("zk/dynamic/Colorize", BlendMode::NoAlpha);
    MATERIAL_DEFAULT_COLORIZE_NORMAL = Make("zk/dynamic/Colorize", BlendMode::Alpha);

    // Here each blend mode has a shader of its own, so no factors are set.
    MATERIAL_DEFAULT_NONE = Make("zk/fast/SpriteNone");
    MATERIAL_DEFAULT_NORMAL = Make("zk/fast/SpriteAlpha");
    MATERIAL_DEFAULT_ADD = Make("zk/fast/SpriteAdd");
    MATERIAL_NON_RENDER = Make("zk/fast/NonRender");

    MATERIAL_BASIC_MASK_NORMAL = Make("zk/dynamic/BasicMask", BlendMode::Alpha);
    MATERIAL_BASIC_MASK_NONE = Make("zk/dynamic/BasicMask", BlendMode::NoAlpha);
    // Matches `WriteLook`, which turns the same keyword on for a mask without blending. A change
    // to one needs the same change in the other, or the mask would look different once a colour
    // effect is added.
    MATERIAL_BASIC_MASK_NONE->EnableKeyword(DynamicShaderCoreOld::K_MASK_ADV);
    MATERIAL_BASIC_MASK_ADD = Make("zk/dynamic/BasicMask", BlendMode::Additive);

    MATERIAL_BASIC_TINT = Make("zk/fast/Tint");
    MATERIAL_DEFAULT_SPRITE = Make("Sprites/Default");
}

RendererWrapperOld::RendererWrapperOld(const SceneObject& object)
    : RendererPair(FirstOf<SpriteRenderer, Image, RawImage>(object)) {}

void RendererWrapperOld::SetMaterialDefault() const {
    // A sprite renderer is given a real material, whereas the canvas graphics are given null in
    // its place.
    SetMaterial(GetComponent().Is<SpriteRenderer>() ? SharedMSTOld::Instance().MATERIAL_DEFAULT_NORMAL : nullptr);
}

} // namespace Zelkra
