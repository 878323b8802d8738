/*
 * Declares the one store of textures, shaders and materials for the older dynamic materials, and
 * the wrapper through which they reach the renderer of an object. The store is filled in its
 * constructor and then only read through `Instance`.
 */
#pragma once

#include "engine/render/Material.h"
#include "framework/visuals/RendererWrapper.h"

namespace Zelkra {

/// What the older dynamic materials share.
class SharedMSTOld {
public:
    using SharedMaterialPtr = std::shared_ptr<Engine::Material>;

    // The const keeps the pointers from being replaced, but not the materials behind them from
    // being changed. Callers must leave those as they are.
    static const SharedMSTOld& Instance();
    SharedMSTOld();

    Engine::Ref<Engine::Texture> SHINY_GRADIENT, SHINY_GRADIENT_1, SHINY_GRADIENT_2, SHINY_GRADIENT_3;
    Engine::Ref<Engine::Texture> DISSOLVE_EDGE_SCHEMA, DISSOLVE_EDGE_GRADIENT;
    Engine::Ref<Engine::Shader> SHADER_DYNAMIC, SHADER_DYNAMIC_VERTEX;

    // One for each `BLEND_MODE`, as in the two other sets of three, so that `ByBlendMode` can
    // choose among them.
    SharedMaterialPtr MATERIAL_DEFAULT_COLORIZE_ADD, MATERIAL_DEFAULT_COLORIZE_NONE, MATERIAL_DEFAULT_COLORIZE_NORMAL;
    SharedMaterialPtr MATERIAL_DEFAULT_NONE, MATERIAL_DEFAULT_NORMAL, MATERIAL_DEFAULT_ADD;
    SharedMaterialPtr MATERIAL_NON_RENDER;
    SharedMaterialPtr MATERIAL_BASIC_MASK_NORMAL, MATERIAL_BASIC_MASK_NONE, MATERIAL_BASIC_MASK_ADD;
    SharedMaterialPtr MATERIAL_BASIC_TINT;
    SharedMaterialPtr MATERIAL_DEFAULT_SPRITE;
};

namespace TextureHelperOld = TextureHelper;

/// The sprite renderer of one object, or else its image or raw image.
class RendererWrapperOld : public RendererPair {
public:
    // Lets an owner hold the wrapper by value before its object is known.
    RendererWrapperOld() = default;
    explicit RendererWrapperOld(const Engine::SceneObject& object);

    void SetMaterialDefault() const;
    bool IsSubtexture() const { return TextureHelperOld::IsSubTexture(GetSprite()); }
    Engine::Vector4 GetTextureCoords() const { return TextureHelperOld::GetUvInAtlasVector4(GetSprite()); }
};

} // namespace Zelkra
