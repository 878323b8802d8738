#pragma once

#include "engine/data/Codecs.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// A material's part in a cut-out: a shape that one graphic marks, and later ones of the same camera keep to.
enum class CutOut {
    None,
    Mark,   ///< Draws nothing, and marks where it is mostly opaque.
    Inside, ///< Draws only on what is marked.
    Outside ///< Draws only beside it.
};
ENGINE_ENUM(CutOut, None, Mark, Inside, Outside);

/// Up to four numbers. Content writes a number, a list or a colour.
struct MaterialValue {
    Vector4 Numbers;
};
ENGINE_DECLARE_CODEC(MaterialValue);

/// A shader with values for its properties and keywords. A change shows on all that share the material; `Create` and
/// `Clone` give one of their own to whoever keeps the result.
///
///     Glowing: {class: Material, Shader: Glow, Keywords: [TINT], Properties: {_Glow: 2, _Color: "#fd5"}}
class Material final : public Asset {
public:
    static void Describe(Class<Material>& type);
    static std::shared_ptr<Material> Create(Ref<Shader> shader);

    /// Empty for the plain look.
    const Ref<Shader>& GetShader() const { return m_Shader; }
    CutOut GetCutOut() const { return m_CutOut; }
    void SetCutOut(CutOut cutOut);

    /// Its owner's promise that it looks as the default does without colours. It is then drawn so, in the same call.
    bool OnlyGreys() const { return m_OnlyGreys; }
    void SetOnlyGreys(bool onlyGreys);

    // A property that was never set has the shader's default, or else zero. Those that the shader lacks are kept too.
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

    Ref<Texture> GetTexture(std::string_view name) const;
    /// Takes a `Texture` or a `Sprite`. The property "<name>_Rect" then gives its area in texture coordinates.
    void SetTexture(std::string_view name, Ref<Asset> picture);

    /// The shader sees each as a defined macro.
    const std::vector<std::string>& Keywords() const { return m_Keywords; }
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

    /// For the new colour and for the one behind it; none for plain transparency.
    std::optional<std::pair<BlendFactor, BlendFactor>> Blend() const;

    /// Changes with each change, for finding what must be drawn again. No two materials share one, so a new
    /// material where a freed one lay is told apart.
    std::uint32_t Revision() const { return m_Revision; }

    void WhenSettingsChanged() override;

private:
    Ref<Asset> Picture(std::string_view name) const;
    void Touch();
    static std::uint32_t NewRevision();

    Ref<Shader> m_Shader;
    CutOut m_CutOut = CutOut::None;
    bool m_OnlyGreys = false;
    std::vector<std::string> m_Keywords;
    OrderedMap<std::string, MaterialValue> m_Properties;
    OrderedMap<std::string, Ref<Asset>> m_Textures;
    std::uint32_t m_Revision = NewRevision();
};

} // namespace Engine
