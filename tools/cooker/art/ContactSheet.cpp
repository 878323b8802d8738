/*
 * Gathers named pictures and draws them as a captioned grid into one PNG. Adding sprites or glyphs
 * only appends a name and a path to the shared list; `Save` then opens the pictures from disk.
 * Glyphs are drawn to their files as they are added, whereas sprites must have been cooked before
 * `Save` runs.
 */
#include "cooker/art/ContactSheet.h"

#include "cooker/art/ArtCooker.h"
#include "cooker/art/Bitmap.h"

#include <cairo.h>

#include <algorithm>

namespace Cooker {

namespace {

constexpr int SheetWidth = 1920;
constexpr int Gap = 12;
constexpr int CaptionHeight = 20;

} // namespace

ContactSheet::ContactSheet(const Folders& folders, int cell, Problems& problems)
    : m_Folders(folders), m_Cell(cell), m_Catalogue(folders, problems) {}

void ContactSheet::AddSprites(const std::string& prefix) {
    for (const auto& [name, sprite] : m_Catalogue.Sprites())
        if (name.starts_with(prefix))
            m_Items.push_back({name, CachedPicture(m_Folders, sprite)});
}

void ContactSheet::AddGlyphs(const std::string& word) {
    for (const std::string& name : m_Catalogue.Composer().GlyphNames()) {
        // The second test lets "=sun" pass for the name "sun" alone. An empty word is found in
        // every name and adds all glyphs.
        if (name.find(word) == name.npos && '=' + name != word)
            continue;
        // A recipe made up just to get a path from `CachedPicture`. The SVG is composed at
        // `m_Cell` pixels already, hence the scale of 1 below.
        const SpriteRecipe sample{.Svg = m_Catalogue.Composer().ComposeGlyph({name, "#cfdcf2"}, m_Cell)};
        m_Items.push_back({name, CachedPicture(m_Folders, sample)});
        Bitmap::FromSvg(sample.Svg, 1).Save(m_Items.back().Picture);
    }
}

std::vector<std::string> ContactSheet::Names() const {
    std::vector<std::string> names;
    for (const Item& item : m_Items)
        names.push_back(item.Name);
    return names;
}

void ContactSheet::Save(const Path& png) const {
    // Shrinks to the cell but never enlarges: in a cell of 200, a picture of 400 x 800 gets scale
    // 0.25 and height 200.
    const auto fit = [&](const Item& item) {
        const auto [width, height] = Bitmap::SizeOf(item.Picture);
        const double scale = std::min(1.0, double(m_Cell) / std::max(width, height));
        return std::pair{scale, int(height * scale)};
    };
    int tallest = 0;
    for (const Item& item : m_Items)
        tallest = std::max(tallest, fit(item).second);
    // A cell of 200 gives 1920 / 212 = 9 columns, and 20 items then take 3 rows. At least one
    // column is kept for very wide cells, as the next line divides by it.
    const int columns = std::max(1, SheetWidth / (m_Cell + Gap));
    const int rows = (int(m_Items.size()) + columns - 1) / columns;
    const int rowHeight = tallest + CaptionHeight + Gap;

    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (m_Cell + Gap) + Gap, rows * rowHeight + Gap);
    cairo_t* canvas = cairo_create(sheet);
    cairo_set_source_rgb(canvas, 0.33, 0.31, 0.47);
    cairo_paint(canvas);
    cairo_set_font_size(canvas, 13);
    for (int index = 0; const Item& item : m_Items) {
        // Drops the position and scale left by the item before.
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, Gap + index % columns * (m_Cell + Gap), Gap + index / columns * rowHeight);
        ++index;
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_move_to(canvas, 0, tallest + CaptionHeight - 4);
        cairo_show_text(canvas, item.Name.c_str());

        const double scale = fit(item).first;
        cairo_surface_t* picture = cairo_image_surface_create_from_png(item.Picture.c_str());
        cairo_scale(canvas, scale, scale);
        cairo_set_source_surface(canvas, picture, 0, 0);
        cairo_paint(canvas);
        cairo_surface_destroy(picture);
    }
    // The status is kept until both cairo objects are destroyed, so that a failed write does not
    // leak them.
    const cairo_status_t status = cairo_surface_write_to_png(sheet, png.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Mistake(png, cairo_status_to_string(status));
}

} // namespace Cooker
