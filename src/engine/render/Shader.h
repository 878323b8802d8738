#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vectors.h"

namespace Engine {

/// What a colour is multiplied by when it is blended. Material properties hold these numbers.
enum class BlendFactor {
    Zero,
    One,
    DestinationColor,
    SourceColor,
    OneMinusDestinationColor,
    SourceAlpha,
    OneMinusSourceColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    SourceAlphaSaturate,
    OneMinusSourceAlpha
};
ENGINE_ENUM(BlendFactor, Zero, One, DestinationColor, SourceColor, OneMinusDestinationColor, SourceAlpha,
            OneMinusSourceColor, DestinationAlpha, OneMinusDestinationAlpha, SourceAlphaSaturate, OneMinusSourceAlpha);

/// How pixels are coloured: the file `content/shaders/<name>.glsl`, as docs/rendering.md describes it.
///
///     #include "Common/Hue.glsl"
///     #pragma blend SourceAlpha One
///     uniform float _Glow = 0.5;
///     vec4 Shade() { return Graphic() * _Glow; }
class Shader final : public Asset {
public:
    /// A uniform, which materials fill from their property of that name.
    struct Property {
        std::string Name;
        int Components = 1; ///< 0 for a texture.
        Vector4 Default;
    };

    /// Empty if there is no such file.
    static Ref<Shader> Find(std::string_view name);
    /// The same, read apart from the library, which another thread may be filling; null if there is no such file.
    static std::shared_ptr<Shader> Open(std::string_view name);
    explicit Shader(std::string_view source);

    /// The source of the look that everything has without a material.
    static constexpr std::string_view PlainSource = "vec4 Shade() { return Graphic(); }";

    /// Whether it looks as no material does.
    bool IsPlain() const { return m_Plain; }
    /// With the included files, and without what only the engine reads.
    const std::string& Source() const { return m_Source; }
    const std::vector<Property>& Properties() const { return m_Properties; }
    const Property* FindProperty(std::string_view name) const;
    /// Each is the name of a `BlendFactor` or of a property that holds one; both are empty for plain transparency.
    const std::string& SourceBlend() const { return m_SourceBlend; }
    const std::string& DestinationBlend() const { return m_DestinationBlend; }
    /// Whether what it shows changes by itself, with `Time()`.
    bool FollowsTime() const { return m_FollowsTime; }
    /// Whether it shows what lies behind, with `Backdrop()`.
    bool ShowsBackdrop() const { return m_ShowsBackdrop; }

private:
    void Read(std::string_view source, int depth);

    std::string m_Source;
    std::vector<Property> m_Properties;
    std::string m_SourceBlend;
    std::string m_DestinationBlend;
    bool m_Plain = false;
    bool m_FollowsTime = false;
    bool m_ShowsBackdrop = false;
};

} // namespace Engine
