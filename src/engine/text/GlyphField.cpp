/*
 * Renders a glyph's distance field with FreeType and turns a font's fields into one run of bytes
 * and back. PackFields writes a header and then the pixels of each field. IndexFields walks those
 * bytes from header to header, and UnpackFields copies out the pixels at the places it finds.
 * Writer and reader share the layout of Header, so a change to it makes bytes packed earlier
 * unreadable.
 */
#include "engine/text/GlyphField.h"

#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Engine {
namespace {

/// Stands before each field's pixels.
struct Header {
    // Copied as raw memory, so the packed bytes follow the byte order of the machine that wrote
    // them.
    std::uint32_t Glyph = 0;
    GlyphField::Box Area;
};

} // namespace

GlyphField GlyphField::Render(FT_Face face, unsigned glyph) {
    const FT_GlyphSlot slot = face->glyph;
    // A reference into the slot: it shows the plain bitmap after loading and the field after the
    // second rendering.
    const FT_Bitmap& bitmap = slot->bitmap;
    FT_Property_Set(slot->library, "bsdf", "spread", &Spread);
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    // Made from a bitmap instead of the curves, the field copes with contours that overlap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || bitmap.rows == 0 || bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }
    GlyphField field{{static_cast<std::int16_t>(slot->bitmap_left), static_cast<std::int16_t>(slot->bitmap_top),
                      static_cast<std::uint16_t>(bitmap.width), static_cast<std::uint16_t>(bitmap.rows)}};
    // Row by row, because the pitch of a bitmap may differ from its width.
    for (int row = 0; row < field.Area.Height; ++row) {
        field.Pixels.append(reinterpret_cast<const char*>(bitmap.buffer + row * bitmap.pitch), bitmap.width);
    }
    return field;
}

std::string PackFields(const GlyphFields& fields) {
    std::string bytes;
    for (const auto& [glyph, field] : fields) {
        const Header header{glyph, field.Area};
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header).append(field.Pixels);
    }
    return bytes;
}

GlyphFields UnpackFields(std::string_view bytes) {
    GlyphFields fields;
    for (const auto& [glyph, place] : IndexFields(bytes)) {
        fields[glyph] = {place.Area,
                         std::string(bytes.substr(place.Offset, std::size_t{place.Area.Width} * place.Area.Height))};
    }
    return fields;
}

FieldIndex IndexFields(std::string_view bytes) {
    FieldIndex index;
    // The offset never passes the end, so the subtraction cannot wrap. With a header of 12 bytes,
    // a field of 10 by 4 pixels takes 52, and the next header is sought there.
    for (std::size_t offset = 0; bytes.size() - offset >= sizeof(Header);) {
        Header header;
        std::memcpy(&header, bytes.data() + offset, sizeof header);
        offset += sizeof header;
        const std::size_t size = std::size_t{header.Area.Width} * header.Area.Height;
        if (bytes.size() - offset < size) {
            break;
        }
        index[header.Glyph] = {offset, header.Area};
        offset += size;
    }
    return index;
}

} // namespace Engine
