/*
 * Gives a group of graphics a common look by handing out materials. `Refresh` updates the main
 * material and then sorts the pictures: ignored ones become plain, those in the group's colour
 * share the main material, and the others get one each, kept by component. Texts share a separate
 * material with a shader of their own. While the component is active, each setter refreshes the
 * whole group; disabling it takes the materials away again through `SetDefault`.
 */
#include "framework/visuals/legacy/DynamicMaterialMultiOld.h"

#include "engine/canvas/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/visuals/legacy/SharedMSTOld.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// An image needs no material to look plain.
void MakePlain(const RendererPair& picture, Ref<Material> forSprites) {
    picture.SetMaterial(picture.GetComponent().Is<SpriteRenderer>() ? forSprites : nullptr);
}

} // namespace

void DynamicMaterialMultiOld::Describe(Class<DynamicMaterialMultiOld>& type) {
    type.Field("BlendMode", &DynamicMaterialMultiOld::m_BlendMode)
        .Field("Grey", &DynamicMaterialMultiOld::m_Grey)
        .Field("Color", &DynamicMaterialMultiOld::m_Color)
        .Field("Brightness", &DynamicMaterialMultiOld::m_Brightness)
        .Field("Contrast", &DynamicMaterialMultiOld::m_Contrast)
        .Field("MaskGuiMode", &DynamicMaterialMultiOld::m_MaskGuiMode)
        .Field("IngonreList", &DynamicMaterialMultiOld::m_IngonreList)
        .Field("RefreshPropertyInUpdate", &DynamicMaterialMultiOld::m_RefreshPropertyInUpdate)
        .Method("SetGrey", &DynamicMaterialMultiOld::SetGrey);
}
ENGINE_CLASS(DynamicMaterialMultiOld, Component);

// With the flag set, graphics that were added or recoloured below the object since the last frame
// are picked up without a call.
void DynamicMaterialMultiOld::EveryFrame() {
    if (m_RefreshPropertyInUpdate) {
        Refresh();
    }
}

void DynamicMaterialMultiOld::Refresh() {
    // The main material is made at the first refresh and must exist before `RefreshChilds`, which
    // uses it unchecked. The object's own colour is also set before that, because the colours are
    // compared there.
    PassLook(m_MainMaterial ? *m_MainMaterial : m_MainMaterial.emplace(), m_Color);
    RendererWrapperOld(*GetSceneObject()).SetColor(m_Color);
    RefreshChilds();
    RefreshTexts();
}

void DynamicMaterialMultiOld::RefreshChilds() {
    for (const RendererPair& picture : Pictures()) {
        if (IsIgnored(*picture.GetComponent())) {
            MakePlain(picture, SharedMSTOld::Instance().MATERIAL_DEFAULT_SPRITE);
        } else if (picture.GetColor() == m_Color) {
            picture.SetMaterial(m_MainMaterial->GetMaterial());
        } else {
            // The entry stays in the map, so later refreshes update the same material instead of
            // making another.
            ColorMaterialPair& own = m_OwnMaterials[picture.GetComponent()];
            own.Color = picture.GetColor();
            own.DynamicShader.SetOnlyDynamicShaderVertex(true);
            // The group's colour tints the graphic's own by multiplying it: a red of 0.5 under a
            // group red of 0.5 comes to 0.25.
            PassLook(own.DynamicShader, own.Color * m_Color);
            picture.SetMaterial(own.DynamicShader.GetMaterial());
        }
    }
}

void DynamicMaterialMultiOld::RefreshTexts() {
    if (!m_TextMaterial) {
        m_TextMaterial = Material::Create(Shader::Find("zk/dynamic/TextColor"));
    }
    m_TextMaterial->SetKeyword(DynamicShaderCoreOld::K_MASK, m_MaskGuiMode);
    m_TextMaterial->SetKeyword(DynamicShaderCoreOld::K_GREY, m_Grey != 0);
    m_TextMaterial->SetFloat("_Grey", m_Grey);
    // Brightness is added to red, green and blue, while alpha stays as it is: a red of 0.5 with a
    // brightness of 0.2 becomes 0.7.
    m_TextMaterial->SetColor("_Color", m_Color + Color{m_Brightness, m_Brightness, m_Brightness, 0});
    for (const Ref<Text>& text : GetComponentsInChildren<Text>(Search::IncludeInactive)) {
        // Ignored texts get null. Assigning only on a difference leaves settled texts untouched
        // when the refresh runs in every frame.
        if (const Ref<Material> material = IsIgnored(*text) ? nullptr : m_TextMaterial;
            text->GetMaterial() != material) {
            text->SetMaterial(material);
        }
    }
}

// The graphics let go of the materials first, and only then are the text material and the separate
// ones released. The main material stays for the next `Refresh`.
void DynamicMaterialMultiOld::SetDefault() {
    for (const Ref<Text>& text : GetComponentsInChildren<Text>(Search::IncludeInactive)) {
        text->SetMaterial(nullptr);
    }
    for (const RendererPair& picture : Pictures()) {
        MakePlain(picture, SharedMSTOld::Instance().MATERIAL_DEFAULT_NORMAL);
    }
    m_TextMaterial.reset();
    m_OwnMaterials.Clear();
}

// Texts are graphics as well and are left out here, since `RefreshTexts` and `SetDefault` treat
// them on their own. Sprite renderers come from a second search.
std::vector<RendererPair> DynamicMaterialMultiOld::Pictures() const {
    std::vector<RendererPair> pictures;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
        if (!graphic.Is<Text>()) {
            pictures.emplace_back(graphic);
        }
    }
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        pictures.emplace_back(renderer);
    }
    return pictures;
}

bool DynamicMaterialMultiOld::IsIgnored(const Component& graphic) const {
    return !m_IgnoreIgnoreList && Contains(m_IngonreList, graphic.GetSceneObject());
}

void DynamicMaterialMultiOld::PassLook(DynamicShaderCoreOld& core, Color color) const {
    core.SetBlendMode(m_BlendMode);
    core.SetGrey(m_Grey);
    core.SetColor(color);
    core.SetBrightness(m_Brightness);
    core.SetContrast(m_Contrast);
    core.SetMask(m_MaskGuiMode);
}

} // namespace Zelkra
