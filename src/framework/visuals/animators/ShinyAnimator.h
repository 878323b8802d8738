#pragma once

#include "framework/animation/TimeAnimatorEngine.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Zelkra {

class DynamicMaterial;

/// The way that the light takes: diagonally, from the left, from the top, from the centre, or by a texture of one's
/// own.
enum class ShinyType { CLASSIC, LEFT, TOP, CENTER, CUSTOM };
ENGINE_ENUM(ShinyType, CLASSIC, LEFT, TOP, CENTER, CUSTOM);

struct ShinySettings {
    static void Describe(Engine::Class<ShinySettings>& type);

    float LightSize = 0.25f; ///< The band's width, as a share of its way.
    float LightOnly = 0;     ///< At 1 only the light shows, and not the graphic.
    float LightBump = 0.18f; ///< How far the graphic's own brightness bends the band.
    float Intensity = 1;
};

/// The stock textures. The band of light runs from their dark parts to their bright ones.
class ShinyShared {
public:
    static const ShinyShared& Instance();
    ShinyShared();

    bool IsInDatabase(const Engine::Ref<Engine::Texture>& texture) const;
    Engine::Ref<Engine::Texture> GetTexture(ShinyType type) const;

    Engine::Ref<Engine::Texture> CLASSIC, LEFT, TOP, CENTER;
};

/// Writes the shine into a material, and does nothing until it has one.
class ShinyWrapper {
public:
    const Engine::Ref<Engine::Material>& GetMaterial() const { return m_Material; }

    void SetSettings(Engine::Ref<Engine::Material> material, const ShinySettings& settings, Engine::Color colorShiny,
                     Engine::Vector4 texcoordAtlas);
    void SetColorShiny(Engine::Color color) const;
    void SetDistortion(float distortion) const;
    void SetTexture(const Engine::Ref<Engine::Texture>& texture) const;

private:
    Engine::Ref<Engine::Material> m_Material;
};

/// Sweeps a band of light over the dynamic material on its object.
class ShinyAnimator final : public TimeAnimatorEngine {
public:
    static void Describe(Engine::Class<ShinyAnimator>& type);

    Zelkra::ShinyType ShinyType = Zelkra::ShinyType::CLASSIC;
    Engine::Ref<Engine::Texture> ShinyTexture; ///< One that is not of the stock makes the type `CUSTOM`.
    Engine::Vector2 ShinyMove{1.18f, 0};       ///< From before the graphic to behind it.
    Engine::Gradient ShinyColor;
    ShinySettings Settings;

    /// Applies the fields.
    void SetAllValues();

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenEnabled() override;
    void UpdateProgress(float progressValue, bool turnOff) override;
    void ChooseTexture();
    DynamicMaterial& Target();

    Engine::Ref<DynamicMaterial> m_DynamicMaterial;
    ShinyWrapper m_ShinyWrapper;
    Engine::Ref<Engine::Texture> m_CustomTexture; ///< Kept for a return to `CUSTOM`.
    std::string m_LastCodeWraper;
};

} // namespace Zelkra
