/*
 * Gathers changes to a look and, on Redraw, turns them into one material. Redraw sums up the look
 * as ColorKeys, and ChooseOperation then decides between a material of its own, for layer blends,
 * shine or colour changes, and none. In the first case the keywords and properties are written
 * into that material. In the second, ChooseShared picks a ready-made one by mask, tint and blend
 * mode. Without a change since the last Redraw, the material stays as it is.
 */
#include "framework/visuals/materials/DynamicShaderCore.h"

#include "framework/visuals/materials/SharedMaterial.h"

using namespace Engine;

namespace Zelkra {

using BlendModeFast::BlendMode;
using BlendModeFast::LayerBlendMode;

namespace {

// The operation stays in its optional afterwards, so a look that returns to it gets the same
// material again.
template <class Operation>
Operation& Made(std::optional<Operation>& operation) {
    return operation ? *operation : operation.emplace();
}

/// Picks one of the three kinds of a family.
template <class Base, class Blending, class Multiplying, class Overlaying>
Base& OfKind(BlendMode mode, Blending& blending, Multiplying& multiplying, Overlaying& overlaying) {
    if (mode == BlendMode::Multiply) {
        return Made(multiplying);
    }
    if (mode == BlendMode::Overlay) {
        return Made(overlaying);
    }
    // Multiply and Overlay were handled above, so one shader serves the remaining modes and has to
    // be told which of them it draws.
    Made(blending).SetBlendMode(mode);
    return *blending;
}

/// A factor that falls to 0 at an amount of -1, and rises `steepness` times as fast.
float Factor(float amount, float steepness) {
    return (amount > 0 ? steepness * amount : amount) + 1;
}

} // namespace

DynamicShaderCore::DynamicShaderCore() : m_CurrentMaterial(SharedMaterial::Instance().ALPHA) {}

bool DynamicShaderCore::Redraw() {
    // The flag is cleared as it is read, so several changes before one Redraw cost a single pass.
    if (!std::exchange(m_Redraw, false)) {
        return false;
    }
    const ColorKeys keys{.Tint = m_Color != Color::White(),
                         .BrightnessAdd = m_BrightnessAdd != 0,
                         .BrightnessMultiply = m_BrightnessMultiply != 0,
                         .Saturation = m_Saturation != 0,
                         .Contrast = m_Contrast != 0,
                         .Hue = m_Hue != 0};
    const Ref<Material> former = m_CurrentMaterial;
    if (ColorOperationCore* operation = ChooseOperation(keys)) {
        operation->SetKeys(keys);
        m_CurrentMaterial = operation->GetMaterial();
        WriteProperties(*m_CurrentMaterial);
    } else {
        // The shared materials need no properties: the graphic's own colour tints them.
        m_CurrentMaterial = ChooseShared(keys);
    }
    // New values written into the same material give false; only a switch to another one gives
    // true.
    return m_CurrentMaterial != former;
}

ColorOperationCore* DynamicShaderCore::ChooseOperation(const ColorKeys& keys) {
    if (const auto* layerMode = std::get_if<LayerBlendMode>(&m_BlendMode)) {
        Made(m_PhotoshopBlendMode).SetBlendMode(*layerMode);
        m_PhotoshopBlendMode->SetMask(m_Mask);
        return &*m_PhotoshopBlendMode;
    }
    const BlendMode mode = std::get<BlendMode>(m_BlendMode);
    // A mask alone, or with a tint, needs no material of its own, since the shared mask materials
    // cover it. Shine has no shared material and so ends up here even without a colour change.
    if (m_Shiny || (m_Mask && keys.AnyOperation())) {
        MaskShiny& operation = OfKind<MaskShiny>(mode, m_NoAlphaAddColorOperationShiny,
                                                 m_MultiplyColorOperationShinyMultiply, m_OverlayColorOperationShiny);
        operation.SetShiny(m_Shiny);
        operation.SetMask(m_Mask);
        return &operation;
    }
    return keys.AnyOperation() ? &OfKind<ColorOperationCore>(mode, m_NoAlphaAddColorOperation,
                                                             m_MultiplyColorOperationMultiply, m_OverlayColorOperation)
                               : nullptr;
}

Ref<Material> DynamicShaderCore::ChooseShared(const ColorKeys& keys) const {
    const SharedMaterial& shared = SharedMaterial::Instance();
    // A layer mode cannot arrive here, as ChooseOperation returns an operation for each of them;
    // std::get would throw on one.
    const BlendMode mode = std::get<BlendMode>(m_BlendMode);
    return m_Mask ? shared.GetMaskTint(mode) : keys.Tint ? shared.GetTint(mode) : shared.GetFast(mode);
}

void DynamicShaderCore::WriteProperties(Material& material) const {
    // Full loss of colour, -1, is written as 1, while a gain is tripled and negative: 0.5 becomes
    // -1.5.
    material.SetFloat("_Saturation", m_Saturation < 0 ? -m_Saturation : -3 * m_Saturation);
    // An amount of 0.5 gives 10 * 0.5 + 1 = 6, -0.5 gives 0.5, and 0 gives the neutral 1.
    material.SetFloat("_Contrast", Factor(m_Contrast, 10));
    material.SetFloat("_Hue", m_Hue * 3.14159f);
    material.SetFloat("_BrightnessAdditive", m_BrightnessAdd);
    material.SetFloat("_BrightnessMultiply", Factor(m_BrightnessMultiply, 5));
    material.SetColor("_Color", m_Color);
    material.SetOnlyGreys(OnlyGreys());
}

// The comparison with -1 is exact, so -0.99 does not count. Tint and mask play no part in the
// answer.
bool DynamicShaderCore::OnlyGreys() const {
    return m_Saturation == -1 && m_Hue == 0 && m_Contrast == 0 && m_BrightnessAdd == 0 && m_BrightnessMultiply == 0 &&
           !m_Shiny && m_BlendMode == AnyBlendMode(BlendMode::Alpha);
}

} // namespace Zelkra
