#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Engine {
namespace {

constexpr int PixelsPerEm = 72;
/// The pixels to either side of an edge over which a field runs: more than the outline with its smoothing.
constexpr FT_Int Spread = 12;
constexpr Vector2Int AtlasSize{2048, 1024};

float ToEms(FT_Pos units, FT_Face face) {
    return static_cast<float>(units) / face->units_per_EM;
}

} // namespace

const float Fonts::FieldPerEm = 0.5f * PixelsPerEm / Spread;

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        throw Error("FreeType could not be started.");
    }
    m_Library.reset(library, FT_Done_FreeType);
    FT_Property_Set(library, "bsdf", "spread", &Spread);

    for (const TextStyle style : EnumValues<TextStyle>()) {
        Font& font = m_Fonts[static_cast<int>(style)];
        const std::filesystem::path file = Content::CookedFolder() / "fonts" / (EnumName(style) + ".ttf");
        if (FT_New_Face(library, file.c_str(), 0, &font.Face)) {
            throw Error(Format("The font {0} cannot be read. Build the game again to cook it.", file.string()));
        }
        FT_Set_Pixel_Sizes(font.Face, 0, PixelsPerEm);
        FT_Load_Char(font.Face, 'H', FT_LOAD_NO_SCALE);
        font.CapHeight = ToEms(font.Face->glyph->metrics.horiBearingY, font.Face);
    }
}

const Glyph& Fonts::Find(TextStyle style, char32_t character) {
    Font& font = m_Fonts[static_cast<int>(style)];
    if (const auto known = font.Glyphs.find(character); known != font.Glyphs.end()) {
        return known->second;
    }
    for (const FT_Face face : {font.Face, m_Fonts[1 - static_cast<int>(style)].Face}) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index != 0 && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) {
            return font.Glyphs[character] = {face, index, ToEms(face->glyph->metrics.horiAdvance, face)};
        }
    }
    return character == '?' ? font.Glyphs[character] = {font.Face} : Find(style, '?');
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    FT_Vector kerning{};
    if (left.Face == right.Face && FT_HAS_KERNING(left.Face)) {
        FT_Get_Kerning(left.Face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    }
    return ToEms(kerning.x, left.Face);
}

const Glyph::Field& Fonts::FieldOf(const Glyph& glyph) {
    if (!glyph.Drawn) {
        glyph.Drawn = Render(glyph);
    }
    return *glyph.Drawn;
}

Ref<Texture> Fonts::Atlas() {
    if (!m_Atlas) {
        m_Atlas = Texture::Create(AtlasSize, TextureFormat::DistanceField);
    }
    return m_Atlas;
}

Glyph::Field Fonts::Render(const Glyph& glyph) {
    // The field is made from a bitmap: that is quicker than from the curves, and copes with contours that overlap.
    const FT_GlyphSlot slot = glyph.Face->glyph;
    if (FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.rows == 0 ||
        slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }
    const Vector2Int size(slot->bitmap.width, slot->bitmap.rows);
    const std::optional<Vector2Int> corner = Reserve(size);
    if (!corner) {
        Console::Warning("The glyph atlas is full; further characters stay blank.");
        return {};
    }
    const std::span<std::uint8_t> bytes = Atlas()->EditBytes();
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, size.x,
                    &bytes[(corner->y + size.y - 1 - row) * AtlasSize.x + corner->x]);
    }
    const auto scaled = [&](Vector2 min, Vector2 by) { return Rect::Between(min / by, (min + Vector2(size)) / by); };
    return {scaled(Vector2(slot->bitmap_left, slot->bitmap_top - size.y), Vector2(PixelsPerEm)), scaled(*corner, AtlasSize)};
}

std::optional<Vector2Int> Fonts::Reserve(Vector2Int size) {
    if (m_Free.x + size.x > AtlasSize.x) {
        m_Free = {0, m_Free.y + std::exchange(m_ShelfHeight, 0)};
    }
    if (m_Free.y + size.y > AtlasSize.y) {
        return std::nullopt;
    }
    m_ShelfHeight = std::max(m_ShelfHeight, size.y + 1);
    return std::exchange(m_Free, m_Free + Vector2Int(size.x + 1, 0));
}

} // namespace Engine
