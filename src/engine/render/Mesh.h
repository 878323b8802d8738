#pragma once

#include "engine/math/Vectors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

class Sprite;

/// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

    static constexpr std::uint8_t ToByte(float share) {
        return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
    }
};

/// A corner of a triangle, in its object's own space.
struct Vertex {
    Vector3 Position;
    Vector2 Uv;
    Color32 Tint;

    // For a distance-field texture only. Widths are in the field's own values, which span 0..1 with the edge at 0.5.
    Color32 Outline = Color::Clear(); ///< Its opacity is its own, not multiplied by the tint's.
    float OutlineWidth = 0;           ///< Outside the edge; below 0.5 together with `Weight`.
    float Weight = 0;                 ///< Moves the edge outwards, as for bold letters.
};

/// Triangles that are drawn with one texture, in their order, whichever way they face.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices; ///< Three for each triangle.

    bool IsEmpty() const { return Indices.empty(); }
    void Clear();

    /// From four corners in order around it.
    void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);
    /// An upright rectangle that shows `uv`. `look` gives the colours and widths.
    void AddRect(const Rect& area, const Rect& uv, const Vertex& look = {});
    /// The sprite stretched over `area`, its border kept at `borderScale` units a reference pixel, or thinner where
    /// the area is too small for that.
    void AddSliced(const Rect& area, const Sprite& sprite, float borderScale = 1, bool withCenter = true);
};

} // namespace Engine
