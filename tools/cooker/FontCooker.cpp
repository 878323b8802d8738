/*
 * Copies each font to the output and renders the distance fields of a fixed set of characters
 * beside it. A stamp for each font holds the fingerprint of its bytes and of the settings, and an
 * equal stamp skips the font.
 */
#include "cooker/FontCooker.h"

#include "engine/text/GlyphField.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace Cooker {

namespace {

using Engine::GlyphField;

struct Font {
    const char* Name;
    const char* Source;
};

constexpr Font Fonts[] = {{"Title", "@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf"},
                          {"Body", "@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf"}};

constexpr std::u32string_view BeyondAscii = U"ÄÖÜäöüßé×·–—‘’‚“”„•…€©";

Engine::GlyphFields RenderFields(const Path& font) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Frees the library on return and on an exception, and the face with it.
    const std::shared_ptr<FT_LibraryRec_> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, font.c_str(), 0, &face))
        throw std::runtime_error(font.string() + " is no font that FreeType can read");

    std::u32string characters(BeyondAscii);
    for (char32_t character = ' '; character <= '~'; ++character)
        characters += character;
    Engine::GlyphFields fields;
    // FreeType answers 0 for a character that the font lacks, which is then left out. The fields
    // are kept by glyph, so characters that share one share its field.
    for (const char32_t character : characters)
        if (const FT_UInt glyph = FT_Get_Char_Index(face, character))
            fields[glyph] = GlyphField::Render(face, glyph);
    return fields;
}

} // namespace

void CookFonts(const Folders& folders) {
    // Part of the fingerprint, so that other settings or characters render the fields anew though
    // the font is the same.
    const std::string recipe = fmt::format("{} {} {}", GlyphField::PixelsPerEm, GlyphField::Spread,
                                           std::hash<std::u32string_view>()(BeyondAscii));
    for (const Font& font : Fonts) {
        const auto cooked = [&](const char* extension) { return (folders.Output / "fonts" / font.Name) += extension; };
        const std::string bytes = ReadFile(folders.Packages / font.Source);
        const std::string fingerprint = Fingerprint(recipe + bytes);
        if (exists(cooked(".stamp")) && ReadFile(cooked(".stamp")) == fingerprint)
            continue;
        WriteFile(cooked(".ttf"), bytes);
        // Renders from the copy written just above, which must come first.
        WriteFile(cooked(".fields"), PackFields(RenderFields(cooked(".ttf"))));
        // Written last: if an earlier step fails, no new stamp vouches for its files.
        WriteFile(cooked(".stamp"), fingerprint);
    }
}

} // namespace Cooker
