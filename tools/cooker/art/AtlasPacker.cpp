#include "cooker/art/AtlasPacker.h"

#include <algorithm>
#include <tuple>

namespace Cooker {

namespace {

struct Shelf {
    size_t Page;
    int Y;
    int Filled = 0; ///< Pixels from the left.
};

/// The room that a side takes, rounded up so that every sprite starts on a pixel of the smaller mip-maps.
int WithMargins(int side) {
    constexpr int Margin = AtlasPage::Margin;
    return (side + Margin - 1) / Margin * Margin + 2 * Margin;
}

} // namespace

bool FitsAtlas(const Placement& sprite) {
    return WithMargins(std::max(sprite.Width, sprite.Height)) <= AtlasPage::Side;
}

std::vector<AtlasPage> PackAtlas(std::vector<Placement> sprites) {
    std::ranges::sort(sprites, {}, [](const Placement& s) { return std::tuple(-s.Height, -s.Width, s.Name); });
    std::vector<AtlasPage> pages;
    std::vector<Shelf> shelves;
    for (Placement& sprite : sprites) {
        const int width = WithMargins(sprite.Width);
        const int height = WithMargins(sprite.Height);
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.Filled + width <= AtlasPage::Side; });
        if (shelf == shelves.end()) {
            auto page =
                std::ranges::find_if(pages, [&](const AtlasPage& p) { return p.Height + height <= AtlasPage::Side; });
            if (page == pages.end())
                page = pages.emplace(pages.end());
            shelf = shelves.insert(shelves.end(), {size_t(page - pages.begin()), page->Height});
            page->Height += height;
        }
        sprite.X = shelf->Filled + AtlasPage::Margin;
        sprite.Y = shelf->Y + AtlasPage::Margin;
        shelf->Filled += width;
        AtlasPage& page = pages[shelf->Page];
        page.Width = std::max(page.Width, shelf->Filled);
        page.Sprites.push_back(std::move(sprite));
    }
    return pages;
}

} // namespace Cooker
