/*
 * Translates a way of blending into the two factors that a material's shader reads from its
 * properties.
 */
#include "framework/visuals/materials/BlendModeFast.h"

#include "engine/render/Material.h"

using namespace Engine;

namespace Zelkra::BlendModeFast {

void SetBlendMode(Material& material, BlendMode mode) {
    const auto set = [&](BlendFactor source, BlendFactor destination) {
        material.SetInt(MySrcMode, static_cast<int>(source));
        material.SetInt(MyDstMode, static_cast<int>(destination));
    };
    switch (mode) {
    case BlendMode::NoAlpha:
        return set(BlendFactor::SourceColor, BlendFactor::Zero);
    case BlendMode::Alpha:
        return set(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    case BlendMode::Additive:
        // The background keeps its full weight, so the result only gets brighter: 0.8 at alpha 0.5
        // over 0.4 gives 0.8, where `Alpha` gives 0.6.
        return set(BlendFactor::SourceAlpha, BlendFactor::One);
    case BlendMode::Multiply:
        return set(BlendFactor::DestinationColor, BlendFactor::Zero);
    default:
        // The material keeps the factors it had before.
        Console::Error("BLEND MODE NIEJE DEFINOVANY");
    }
}

} // namespace Zelkra::BlendModeFast
