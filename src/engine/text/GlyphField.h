#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct FT_FaceRec_;

// The cooker compiles this file pair too, so it uses nothing else of the engine.

namespace Engine {

/// The distance field of one glyph: a byte for each pixel, 128 on the edge and more inside.
struct GlyphField {
    static constexpr int PixelsPerEm = 72;
    /// The pixels to either side of an edge over which it runs: more than the outline with its smoothing.
    static constexpr int Spread = 12;
    /// The change of its value, taken from 0 to 1, over the distance of one em.
    static constexpr float ChangePerEm = 0.5f * PixelsPerEm / Spread;

    /// In pixels from the pen on the baseline.
    struct Box {
        std::int16_t Left = 0, Top = 0;
        std::uint16_t Width = 0, Height = 0;
    };

    /// Takes some milliseconds. A blank has no pixels.
    static GlyphField Render(FT_FaceRec_* face, unsigned glyph);

    Box Area;
    std::string Pixels; ///< Row by row from the top.
};

/// The fields of a font, by the index of the glyph.
using GlyphFields = std::map<unsigned, GlyphField>;

/// Where a field's pixels lie among packed bytes.
struct FieldPlace {
    std::size_t Offset = 0;
    GlyphField::Box Area;
};
/// The places of a font's fields, by the index of the glyph, so that each is read only when it is first wanted.
using FieldIndex = std::map<unsigned, FieldPlace>;

std::string PackFields(const GlyphFields& fields);
/// Of bytes that are cut short, the fields that are whole.
GlyphFields UnpackFields(std::string_view bytes);
/// The same, without their pixels.
FieldIndex IndexFields(std::string_view bytes);

} // namespace Engine
