#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphField.h"
#include "engine/text/TextStyle.h"

#include <fstream>
#include <unordered_map>

struct FT_LibraryRec_;

namespace Engine {

/// One character of one font. Lengths are in ems.
struct Glyph {
    /// Where its distance field lies.
    struct Field {
        Rect Box; ///< From the pen on the baseline; empty for a blank.
        Rect Uv;
    };

    FT_FaceRec_* Face = nullptr;
    unsigned Index = 0;
    float Advance = 0;
    mutable std::optional<Field> Drawn;
};

/// The game's two fonts. Measuring needs only their tables; a glyph's distance field, which the build has cooked for
/// the common ones, goes into the one texture when it is first drawn.
class Fonts final : public Module {
public:
    /// Throws if the fonts have not been cooked.
    Fonts();

    /// From the other font if that one lacks it, or else a question mark. It stays valid while the game runs.
    const Glyph& Find(TextStyle style, char32_t character);
    /// Whether either font has it.
    bool Has(char32_t character) const;
    /// What to add to the advance of `left`, in ems.
    static float Kerning(const Glyph& left, const Glyph& right);
    /// The height of capitals, in ems.
    float CapHeight(TextStyle style) const { return FontOf(style).CapHeight; }

    const Glyph::Field& FieldOf(const Glyph& glyph);
    Ref<Texture> Atlas();

private:
    struct Font {
        FT_FaceRec_* Face = nullptr; ///< The library's.
        float CapHeight = 0;
        std::unordered_map<char32_t, Glyph> Glyphs;
        std::optional<FieldIndex> Cooked; ///< Those that are not in the atlas yet.
        std::ifstream CookedFile;
    };

    const Font& FontOf(TextStyle style) const { return m_Fonts[static_cast<int>(style)]; }
    GlyphField TakeField(const Glyph& glyph);
    Glyph::Field AddToAtlas(const GlyphField& field);
    /// The lower left corner of a free place of that size; none once the atlas is full.
    std::optional<Vector2Int> Reserve(Vector2Int size);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::array<Font, 2> m_Fonts;
    std::shared_ptr<Texture> m_Atlas;
    Vector2Int m_Free; ///< The next place on the shelf that is being filled.
    int m_ShelfHeight = 0;
};

} // namespace Engine
