/*
 * Puts a material of its own on the graphic while enabled and scrolls a repeating mask through it.
 * The first enabling creates the material, and later ones use it again; disabling hands over the
 * shared alpha material instead. Each update advances the offsets and writes them to the shader in
 * whole texels.
 */
#include "framework/visuals/decor/AlphaMaskBasic.h"

#include "engine/render/Texture.h"
#include "framework/visuals/materials/SharedMaterial.h"

using namespace Engine;

namespace Zelkra {

void AlphaMaskBasic::Describe(Class<AlphaMaskBasic>& type) {
    type.Required("Mask", &AlphaMaskBasic::Mask)
        .Field("OffsetXSpeed", &AlphaMaskBasic::OffsetXSpeed)
        .Field("OffsetYSpeed", &AlphaMaskBasic::OffsetYSpeed)
        .Field("OffsetX", &AlphaMaskBasic::OffsetX)
        .Field("OffsetY", &AlphaMaskBasic::OffsetY)
        .Field("BlendModeAdd", &AlphaMaskBasic::BlendModeAdd);
}
ENGINE_CLASS(AlphaMaskBasic, UpdateInEditorCore);

// Has to be called after a change of `Mask` or `BlendModeAdd`; the offsets need no call, as
// `OnUpdate` writes them. Before the first enabling there is no material, and nothing happens.
void AlphaMaskBasic::Refresh() {
    if (m_Material) {
        ShowThrough(*m_Material, Mask, BlendModeAdd);
        m_Material->SetVector("_TexcoordAtlas", m_RendererWrapper.GetTextureCoords());
    }
}

void AlphaMaskBasic::ShowThrough(Material& material, const Ref<Texture>& mask, bool additive) {
    using BlendModeFast::BlendMode;
    // Repeating is set on the texture itself, not on the material.
    mask->SetRepeats(true);
    material.SetTexture("_MainTex2", mask);
    BlendModeFast::SetBlendMode(material, additive ? BlendMode::Additive : BlendMode::Alpha);
}

void AlphaMaskBasic::WhenEnabled() {
    UpdateInEditorCore::WhenEnabled();
    if (!m_Material) {
        m_Material = Material::Create(Shader::Find(ShaderName));
    }
    m_RendererWrapper.SetGameObject(GetSceneObject());
    m_RendererWrapper.SetMaterial(m_Material);
    // Comes last because it reads the texture coordinates from the wrapper, which gets its object
    // above.
    Refresh();
}

void AlphaMaskBasic::WhenDisabled() {
    UpdateInEditorCore::WhenDisabled();
    m_RendererWrapper.SetMaterial(SharedMaterial::Instance().ALPHA);
}

void AlphaMaskBasic::OnUpdate() {
    // The sums stay unrounded, so that a drift of less than a texel per update still adds up.
    OffsetX += OffsetXSpeed * m_Pace * GetDeltaTime();
    OffsetY += OffsetYSpeed * m_Pace * GetDeltaTime();
    // The mask shows moved by whole texels only. A soft mask that drifts by less shows no difference that the eye
    // can follow, and every step draws again all that lies under and over the graphic.
    const auto inTexels = [](float offset, int texels) {
        // An offset of 0.3 on 256 texels is 76.8, which becomes 76 / 256 = 0.296875.
        return std::floor(offset * texels) / static_cast<float>(texels);
    };
    m_Material->SetFloat("_OffestX", inTexels(OffsetX, Mask->Width()));
    m_Material->SetFloat("_OffestY", inTexels(OffsetY, Mask->Height()));
}

} // namespace Zelkra
