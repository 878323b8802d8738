/*
 * Moves a band of light across a graphic by writing shader properties into the material of the
 * `DynamicMaterial` on the same object. Enabling writes the full set of values. Each progress step
 * then switches the shine on or off and, while it is on, writes the colour and the distortion. The
 * full set is written again when the string that the renderer wrapper returns differs from the one
 * of the last step. One shared instance holds the four stock textures and tells them from a custom
 * one.
 */
#include "framework/visuals/animators/ShinyAnimator.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/visuals/DynamicMaterial.h"
#include "framework/visuals/RendererWrapper.h"

using namespace Engine;

namespace Zelkra {

namespace {

Global<ShinyShared> s_Shared;

} // namespace

void ShinySettings::Describe(Class<ShinySettings>& type) {
    type.Field("LightSize", &ShinySettings::LightSize)
        .Field("LightOnly", &ShinySettings::LightOnly)
        .Field("LightBump", &ShinySettings::LightBump)
        .Field("Intensity", &ShinySettings::Intensity);
}

const ShinyShared& ShinyShared::Instance() {
    return *s_Shared;
}

ShinyShared::ShinyShared()
    : CLASSIC(TextureHelper::LoadRepeating("ShinyClassic")),
      LEFT(TextureHelper::LoadRepeating("ShinyLeft")),
      TOP(TextureHelper::LoadRepeating("ShinyTop")),
      CENTER(TextureHelper::LoadRepeating("ShinyCenter")) {}

bool ShinyShared::IsInDatabase(const Ref<Texture>& texture) const {
    return texture == CLASSIC || texture == LEFT || texture == TOP || texture == CENTER;
}

// `CUSTOM` would fall through to the centre texture, so `ChooseTexture` asks only when the type is
// another one.
Ref<Texture> ShinyShared::GetTexture(ShinyType type) const {
    return type == ShinyType::CLASSIC ? CLASSIC
           : type == ShinyType::LEFT  ? LEFT
           : type == ShinyType::TOP   ? TOP
                                      : CENTER;
}

// Keeps the material for the other setters, so it has to run before them. Null replaces an earlier
// material too, and the setters then write nothing until a later call brings a new one.
void ShinyWrapper::SetSettings(Ref<Material> material, const ShinySettings& settings, Color colorShiny,
                               Vector4 texcoordAtlas) {
    m_Material = std::move(material);
    if (m_Material) {
        m_Material->SetFloat("_LightSize", settings.LightSize);
        m_Material->SetFloat("_Intensity", settings.Intensity);
        m_Material->SetFloat("_OnlyLight", settings.LightOnly);
        m_Material->SetFloat("_LightBump", settings.LightBump);
        m_Material->SetVector("_TexcoordAtlas", texcoordAtlas);
    }
    SetColorShiny(colorShiny);
}

void ShinyWrapper::SetColorShiny(Color color) const {
    if (m_Material) {
        m_Material->SetColor("_ColorShiny", color);
    }
}

void ShinyWrapper::SetDistortion(float distortion) const {
    if (m_Material) {
        m_Material->SetFloat("_Distortion", distortion);
    }
}

void ShinyWrapper::SetTexture(const Ref<Texture>& texture) const {
    if (m_Material) {
        m_Material->SetTexture("_MainTex2", texture);
    }
}

void ShinyAnimator::Describe(Class<ShinyAnimator>& type) {
    type.Field("ShinyType", &ShinyAnimator::ShinyType)
        .Field("ShinyTexture", &ShinyAnimator::ShinyTexture)
        .Field("ShinyMove", &ShinyAnimator::ShinyMove)
        .Field("ShinyColor", &ShinyAnimator::ShinyColor)
        .Field("Settings", &ShinyAnimator::Settings);
}
ENGINE_CLASS(ShinyAnimator, TimeAnimatorEngine);

void ShinyAnimator::CheckContent(std::vector<std::string>& problems) const {
    if (!GetComponent<DynamicMaterial>()) {
        problems.emplace_back("A ShinyAnimator needs a DynamicMaterial on its object.");
    }
}

// The texture is chosen first because the choice may replace `ShinyTexture`, and it is written
// last because `SetSettings` gives the wrapper its material.
void ShinyAnimator::SetAllValues() {
    ChooseTexture();
    m_ShinyWrapper.SetSettings(Target().GetMaterial(), Settings, ShinyColor.Evaluate(ProgressValue()),
                               Target().GetRendererWrapper().GetTextureCoords());
    m_ShinyWrapper.SetTexture(ShinyTexture);
}

// Brings type and texture into agreement, as either may have been changed. With a stock type, a
// stock texture, none or the remembered custom one gives way to the type's own: `LEFT` with the
// top texture ends with the left one.
void ShinyAnimator::ChooseTexture() {
    const ShinyShared& stock = ShinyShared::Instance();
    const bool isStock = stock.IsInDatabase(ShinyTexture);
    if (ShinyType != Zelkra::ShinyType::CUSTOM && (isStock || !ShinyTexture || ShinyTexture == m_CustomTexture)) {
        ShinyTexture = stock.GetTexture(ShinyType);
    } else if (isStock) {
        // The type is `CUSTOM` here while a stock texture is still set, so the remembered one
        // returns.
        ShinyTexture = m_CustomTexture;
    } else {
        // A texture that is neither stock nor remembered wins over the type.
        ShinyType = Zelkra::ShinyType::CUSTOM;
        m_CustomTexture = ShinyTexture;
    }
}

void ShinyAnimator::WhenEnabled() {
    TimeAnimatorEngine::WhenEnabled();
    SetAllValues();
}

void ShinyAnimator::UpdateProgress(float progressValue, bool turnOff) {
    Target().SetShiny(!turnOff);
    if (turnOff) {
        return;
    }
    const std::string fingerprint = Target().GetRendererWrapper().GetHasCodeWraper();
    // The exchange stores the new string and returns the old one, so a change leads to one full
    // write, not to one in each step.
    if (std::exchange(m_LastCodeWraper, fingerprint) != fingerprint) {
        SetAllValues();
    }
    m_ShinyWrapper.SetColorShiny(ShinyColor.Evaluate(progressValue));
    // With the default move from 1.18 to 0, a progress of 0.5 gives a distortion of 0.59.
    m_ShinyWrapper.SetDistortion(Lerp(ShinyMove.x, ShinyMove.y, progressValue));
}

DynamicMaterial& ShinyAnimator::Target() {
    if (!m_DynamicMaterial) {
        m_DynamicMaterial = GetComponent<DynamicMaterial>();
    }
    return *m_DynamicMaterial;
}

} // namespace Zelkra
