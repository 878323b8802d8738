/*
 * Finds glyphs for two text styles and packs their distance fields into one atlas. `Find` picks a
 * face and remembers the glyph with its advance in ems. `FieldOf` draws it when first needed: the
 * field is read from the cooked file or else rendered, then copied to a free place. Places in the
 * atlas are not given back.
 */
#include "engine/text/Fonts.h"

#include "engine/content/Pack.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {
namespace {

constexpr Vector2Int AtlasSize{2048, 1024};

std::filesystem::path FileOf(TextStyle style, const char* extension) {
    return Content::CookedFolder() / "fonts" / (EnumName(style) + extension);
}

float ToEms(FT_Pos units, FT_Face face) {
    // With 2000 units to the em, 1400 units give 0.7. Without the cast this would be an integer
    // division.
    return static_cast<float>(units) / face->units_per_EM;
}

} // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        throw Error("FreeType could not be started.");
    }
    // `FT_Done_FreeType` also frees the faces opened below, so no face may be used after the
    // library goes.
    m_Library.reset(library, FT_Done_FreeType);

    for (const TextStyle style : EnumValues<TextStyle>()) {
        Font& font = m_Fonts[static_cast<int>(style)];
        const std::filesystem::path file = FileOf(style, ".ttf");
        if (FT_New_Face(library, file.c_str(), 0, &font.Face)) {
            throw Error(Format("The font {0} cannot be read. Build the game again to cook it.", file.string()));
        }
        FT_Load_Char(font.Face, 'H', FT_LOAD_NO_SCALE);
        font.CapHeight = ToEms(font.Face->glyph->metrics.horiBearingY, font.Face);
    }
}

const Glyph& Fonts::Find(TextStyle style, char32_t character) {
    Font& font = m_Fonts[static_cast<int>(style)];
    if (const auto known = font.Glyphs.find(character); known != font.Glyphs.end()) {
        return known->second;
    }
    // Tries the style's own face, then the other one; `1 -` needs the styles to be 0 and 1.
    // FreeType gives index 0 for a character that a face lacks.
    for (const FT_Face face : {font.Face, m_Fonts[1 - static_cast<int>(style)].Face}) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index != 0 && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) {
            return font.Glyphs[character] = {face, index, ToEms(face->glyph->metrics.horiAdvance, face)};
        }
    }
    // The search for '?' ends the recursion: if both faces lack it, a glyph with only a face is
    // stored.
    return character == '?' ? font.Glyphs[character] = {font.Face} : Find(style, '?');
}

bool Fonts::Has(char32_t character) const {
    return std::ranges::any_of(m_Fonts, [&](const Font& font) { return FT_Get_Char_Index(font.Face, character) != 0; });
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    FT_Vector kerning{};
    // An index means something only within its own face, so a pair from two faces gets no kerning.
    if (left.Face == right.Face && FT_HAS_KERNING(left.Face)) {
        FT_Get_Kerning(left.Face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    }
    return ToEms(kerning.x, left.Face);
}

const Glyph::Field& Fonts::FieldOf(const Glyph& glyph) {
    // An empty field is remembered too, so a glyph that found no room is not tried again.
    if (!glyph.Drawn) {
        glyph.Drawn = AddToAtlas(TakeField(glyph));
    }
    return *glyph.Drawn;
}

Ref<Texture> Fonts::Atlas() {
    if (!m_Atlas) {
        m_Atlas = Texture::Create(AtlasSize, TextureFormat::DistanceField);
    }
    return m_Atlas;
}

GlyphField Fonts::TakeField(const Glyph& glyph) {
    // Goes by the face, not the style asked for, since `Find` may have taken the glyph from the
    // other font.
    const TextStyle style = glyph.Face == FontOf(TextStyle::Title).Face ? TextStyle::Title : TextStyle::Body;
    Font& font = m_Fonts[static_cast<int>(style)];
    // Most of the cooked fields are never drawn in a sitting, so only their places are kept.
    if (!font.Cooked) {
        const std::filesystem::path file = FileOf(style, ".fields");
        font.Cooked = IndexFields(Pack::ReadBytes(file));
        font.CookedFile.open(file, std::ios::binary);
    }
    // The place is removed as it is used. If the same index comes again, as when both styles hold
    // a glyph of one face, it is rendered instead.
    const auto found = font.Cooked->extract(glyph.Index);
    if (!found) {
        return GlyphField::Render(glyph.Face, glyph.Index);
    }
    const FieldPlace& place = found.mapped();
    GlyphField field{place.Area, std::string(std::size_t{place.Area.Width} * place.Area.Height, '\0')};
    font.CookedFile.seekg(static_cast<std::streamoff>(place.Offset));
    if (!font.CookedFile.read(field.Pixels.data(), static_cast<std::streamsize>(field.Pixels.size()))) {
        // A failed read leaves error flags on the stream, and later reads would fail as well.
        font.CookedFile.clear();
        return GlyphField::Render(glyph.Face, glyph.Index);
    }
    return field;
}

Glyph::Field Fonts::AddToAtlas(const GlyphField& field) {
    if (field.Pixels.empty()) {
        return {};
    }
    const Vector2Int size(field.Area.Width, field.Area.Height);
    const std::optional<Vector2Int> corner = Reserve(size);
    if (!corner) {
        Console::Warning("The glyph atlas is full; further characters stay blank.");
        return {};
    }
    // The shelves fill from the bottom, so the rows above the highest are neither touched nor sent.
    const std::span<std::uint8_t> bytes = Atlas()->EditRows(corner->y, size.y);
    for (int row = 0; row < size.y; ++row) {
        // Turns the field upside down. For one of 40 by 30 at x 100, row 0 goes to 29 * 2048 + 100
        // = 59492 and row 29 to 100.
        std::copy_n(&field.Pixels[row * size.x], size.x, &bytes[(size.y - 1 - row) * AtlasSize.x + corner->x]);
    }
    // Gives the glyph's rectangle in ems, then its place as fractions of the atlas: corner (512,
    // 256) becomes (0.25, 0.25).
    const auto scaled = [&](Vector2 min, Vector2 by) { return Rect::Between(min / by, (min + Vector2(size)) / by); };
    return {scaled(Vector2(field.Area.Left, field.Area.Top - size.y), Vector2(GlyphField::PixelsPerEm)),
            scaled(*corner, AtlasSize)};
}

std::optional<Vector2Int> Fonts::Reserve(Vector2Int size) {
    // Starts a new shelf above the tallest glyph of this one. After a 40 by 30 glyph at (0, 0) the
    // free corner is (41, 0) and the shelf 31 high; at x 2010 another would reach 2050, so it goes
    // to (0, 31).
    if (m_Free.x + size.x > AtlasSize.x) {
        m_Free = {0, m_Free.y + std::exchange(m_ShelfHeight, 0)};
    }
    if (m_Free.y + size.y > AtlasSize.y) {
        return std::nullopt;
    }
    // The extra pixel here and in the width keeps neighbours from touching.
    m_ShelfHeight = std::max(m_ShelfHeight, size.y + 1);
    return std::exchange(m_Free, m_Free + Vector2Int(size.x + 1, 0));
}

} // namespace Engine
