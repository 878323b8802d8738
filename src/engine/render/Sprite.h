#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

struct ColorRamp;

/// Reference pixels to one unit of the world.
constexpr float PixelsPerUnit = 100;

/// The rim of a nine-sliced sprite, which is not stretched. In reference pixels.
struct SpriteBorder {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// Where a sprite lies in its texture, and how it is placed.
struct SpriteLayout {
    Rect Area; ///< In the texture's pixels, from its lower left corner.
    Vector2 Pivot{0.5f};
    SpriteBorder Border;
    float Density = 1; ///< Pixels of the texture to one reference pixel.
};

/// A picture: a whole texture, or a part of an atlas.
class Sprite final : public Asset {
public:
    Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout)
        : m_Texture(std::move(texture)), m_Layout(layout) {}
    /// Over a whole texture, with the pivot in its centre. The sprite keeps the texture alive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    Ref<Texture> GetTexture() const { return m_Texture; }
    /// The same as `GetTexture().Get()`, without taking a reference on each draw. Never keep it beyond the frame.
    Texture* DrawnTexture() const { return m_Texture && !m_Texture->IsDestroyed() ? m_Texture.get() : nullptr; }
    /// In the texture's pixels.
    const Rect& TextureRect() const { return m_Layout.Area; }
    /// In texture coordinates.
    Rect UvRect() const;
    /// Whether its texture holds more than this sprite.
    bool IsPacked() const { return m_Layout.Area.Size() != Vector2(m_Texture->Size()); }

    /// In reference pixels.
    Vector2 Size() const { return m_Layout.Area.Size() / m_Layout.Density; }
    /// From (0, 0) at its lower left to (1, 1).
    Vector2 Pivot() const { return m_Layout.Pivot; }
    const SpriteBorder& Border() const { return m_Layout.Border; }
    bool HasBorder() const { return m_Layout.Border != SpriteBorder{}; }
    /// Its colours, if its pixels change along one axis only, in its texture's coordinates; else empty.
    const std::shared_ptr<const ColorRamp>& Ramp() const { return m_Ramp; }
    void SetRamp(std::shared_ptr<const ColorRamp> ramp) { m_Ramp = std::move(ramp); }

private:
    std::shared_ptr<Texture> m_Texture;
    SpriteLayout m_Layout;
    std::shared_ptr<const ColorRamp> m_Ramp;
};

} // namespace Engine
