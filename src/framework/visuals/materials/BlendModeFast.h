#pragma once

#include "engine/Engine.h"

namespace Engine {
class Material;
}

namespace Zelkra::BlendModeFast {

/// The ways of blending that the graphics card does by itself.
enum class BlendMode { NoAlpha, Alpha, Additive, Multiply, Overlay };
ENGINE_ENUM(BlendMode, NoAlpha, Alpha, Additive, Multiply, Overlay);

/// Those of a paint program's layers. Each graphic that uses one costs a copy of the screen.
// clang-format off
enum class LayerBlendMode {
    Darken, Multiply, ColorBurn, LinearBurn, DarkerColor,
    Lighten, Screen, ColorDodge, LinearDodge, LighterColor,
    Overlay, SoftLight, HardLight, VividLight, LinearLight, PinLight, HardMix,
    Difference, Exclusion, Subtract, Divide,
    Hue, Saturation, Color, Luminosity,
};
// clang-format on
ENGINE_ENUM(LayerBlendMode, Darken, Multiply, ColorBurn, LinearBurn, DarkerColor, Lighten, Screen, ColorDodge,
            LinearDodge, LighterColor, Overlay, SoftLight, HardLight, VividLight, LinearLight, PinLight, HardMix,
            Difference, Exclusion, Subtract, Divide, Hue, Saturation, Color, Luminosity);

/// The properties that hold a material's two blend factors.
constexpr std::string_view MySrcMode = "MySrcMode";
constexpr std::string_view MyDstMode = "MyDstMode";

/// `Overlay` has shaders of its own; here it is an error.
void SetBlendMode(Engine::Material& material, BlendMode mode);

} // namespace Zelkra::BlendModeFast
