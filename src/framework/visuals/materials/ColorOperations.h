#pragma once

#include "engine/render/Material.h"
#include "framework/visuals/materials/BlendModeFast.h"

// Each of these owns one material, and switches the keywords by which its shader leaves out what is not needed.

namespace Zelkra {

namespace ShaderKeywords {
constexpr std::string_view KEY_BASIC = "BASIC";       ///< The tint and both brightnesses.
constexpr std::string_view KEY_ADVANCED = "ADVANCED"; ///< Saturation, contrast and hue.
constexpr std::string_view KEY_MASK = "MASK";
constexpr std::string_view KEY_SHINY = "SHINY";
constexpr std::string_view KEY_HUE = "HUE";
constexpr std::string_view KEY_SATURATION = "SATURATION";
constexpr std::string_view KEY_CONTRAST = "CONTRAST";
constexpr std::string_view KEY_TINT = "TINT";
constexpr std::string_view KEY_BRIGHTNESS_MULTIPLY = "BRIGHTNESS_MULTIPLY";
constexpr std::string_view KEY_BRIGHTNESS_ADDITIVE = "BRIGHTNESS_ADDITIVE";
} // namespace ShaderKeywords

/// What is done to the colours.
struct ColorKeys {
    bool Tint = false;
    bool BrightnessAdd = false;
    bool BrightnessMultiply = false;
    bool Saturation = false;
    bool Contrast = false;
    bool Hue = false;

    /// The tint alone is none.
    bool AnyOperation() const { return BrightnessAdd || BrightnessMultiply || Saturation || Contrast || Hue; }
};

class ColorOperationCore {
public:
    Engine::Ref<Engine::Material> GetMaterial() const { return m_CurrentMaterial; }
    void SetKeys(const ColorKeys& keys);

protected:
    /// A shader that merges them knows two keywords in place of six, and so has fewer variants.
    enum class Keys { Separate, Merged };

    explicit ColorOperationCore(Engine::Ref<Engine::Shader> shader, Keys keys = Keys::Separate);

private:
    std::shared_ptr<Engine::Material> m_CurrentMaterial;
    Keys m_Keys;
};

class MaskShiny : public ColorOperationCore {
public:
    void SetShiny(bool shiny) { GetMaterial()->SetKeyword(ShaderKeywords::KEY_SHINY, shiny); }
    void SetMask(bool mask) { GetMaterial()->SetKeyword(ShaderKeywords::KEY_MASK, mask); }

protected:
    using ColorOperationCore::ColorOperationCore;
};

class ColorOperationMergeAdvancedBasic : public ColorOperationCore {
protected:
    explicit ColorOperationMergeAdvancedBasic(Engine::Ref<Engine::Shader> shader)
        : ColorOperationCore(std::move(shader), Keys::Merged) {}
};

class MaskShinyMergeAdvancedBasic : public MaskShiny {
protected:
    explicit MaskShinyMergeAdvancedBasic(Engine::Ref<Engine::Shader> shader)
        : MaskShiny(std::move(shader), Keys::Merged) {}
};

/// For `NoAlpha`, `Alpha` and `Additive`.
class NoAlphaAddColorOperation final : public ColorOperationCore {
public:
    NoAlphaAddColorOperation();
    void SetBlendMode(BlendModeFast::BlendMode mode) { BlendModeFast::SetBlendMode(*GetMaterial(), mode); }
};

class MultiplyColorOperation final : public ColorOperationCore {
public:
    MultiplyColorOperation();
};

class OverlayColorOperation final : public ColorOperationCore {
public:
    OverlayColorOperation();
};

class NoAlphaAddColorOperationShiny final : public MaskShiny {
public:
    NoAlphaAddColorOperationShiny();
    void SetBlendMode(BlendModeFast::BlendMode mode) { BlendModeFast::SetBlendMode(*GetMaterial(), mode); }
};

class MultiplyColorOperationShiny final : public MaskShinyMergeAdvancedBasic {
public:
    MultiplyColorOperationShiny();
};

class OverlayColorOperationShiny final : public MaskShinyMergeAdvancedBasic {
public:
    OverlayColorOperationShiny();
};

/// For the layer blend modes.
class PhotoshopBlendMode final : public ColorOperationMergeAdvancedBasic {
public:
    PhotoshopBlendMode();

    /// As "BLENDMODES_MODE_COLORBURN".
    static std::string ToShaderKeyword(BlendModeFast::LayerBlendMode mode);

    void SetBlendMode(BlendModeFast::LayerBlendMode mode);
    void SetMask(bool mask) { GetMaterial()->SetKeyword(ShaderKeywords::KEY_MASK, mask); }

private:
    std::optional<BlendModeFast::LayerBlendMode> m_BlendMode;
};

} // namespace Zelkra
