#pragma once

#include "engine/render/Material.h"
#include "framework/visuals/materials/BlendModeFast.h"

namespace Zelkra {

/// The materials that all dynamic materials share, and the shaders of those that they own. What content lacks is empty.
class SharedMaterial {
public:
    using MaterialRef = Engine::Ref<Engine::Material>;
    using ShaderRef = Engine::Ref<Engine::Shader>;

    static const SharedMaterial& Instance();
    SharedMaterial();

    /// An unknown mode counts as `Alpha`.
    MaterialRef GetFast(BlendModeFast::BlendMode mode) const;
    MaterialRef GetTint(BlendModeFast::BlendMode mode) const;
    MaterialRef GetMaskTint(BlendModeFast::BlendMode mode) const;

    MaterialRef FILL; ///< The graphic's shape in its colour alone.
    MaterialRef NO_ALPHA, ALPHA, ADDITIVE, MULTIPLY, OVERLAY;
    MaterialRef NO_ALPHA_TINT, ALPHA_TINT, ADDITIVE_TINT, MULTIPLY_TINT, OVERLAY_TINT;
    MaterialRef NO_ALPHA_TINT_MASK, ALPHA_TINT_MASK, ADDITIVE_TINT_MASK, MULTIPLY_TINT_MASK, OVERLAY_TINT_MASK;

    ShaderRef SHADER_NO_ALPHA_ADD_COLOR_OPERATION;
    ShaderRef SHADER_MUTIPLY_COLOR_OPERATION;
    ShaderRef SHADER_OVERLAY_COLOR_OPERATION;
    ShaderRef SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY;
    ShaderRef SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY;
    ShaderRef SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY;
    ShaderRef PHOTOSHOP_BLENDMODE;

    std::shared_ptr<Engine::Material> MATERIAL_DEFAULT_SPRITE;
};

} // namespace Zelkra
