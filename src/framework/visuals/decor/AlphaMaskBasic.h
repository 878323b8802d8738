#pragma once

#include "framework/core/update/FastUpdate.h"
#include "framework/visuals/RendererWrapper.h"

namespace Engine {
class Material;
class Shader;
class Texture;
} // namespace Engine

namespace Zelkra {

/// Shows the graphic on its object through a texture that repeats and drifts. Black and transparent parts hide it.
class AlphaMaskBasic final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<AlphaMaskBasic>& type);

    Engine::Ref<Engine::Texture> Mask;
    // In sizes of the graphic, and those a second.
    float OffsetX = 0, OffsetY = 0;
    float OffsetXSpeed = 0, OffsetYSpeed = 0;
    bool BlendModeAdd = false;

    /// Applies the mask and the blend mode.
    void Refresh();

    /// The share of its speeds at which the mask drifts: 1 at the speeds themselves.
    void SetPace(float share) { m_Pace = share; }

    static constexpr std::string_view ShaderName = "zk/AlphaMaskRepeat";
    /// Sets a material of that shader to show through the mask, as the component does.
    static void ShowThrough(Engine::Material& material, const Engine::Ref<Engine::Texture>& mask, bool additive);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnUpdate() override;

    RendererWrapper m_RendererWrapper;
    std::shared_ptr<Engine::Material> m_Material;
    float m_Pace = 1;
};

} // namespace Zelkra
