#include "cooker/art/AtlasPacker.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace Cooker {

namespace {

/// The room that a side takes, rounded up so that every sprite starts on a pixel of the smaller mip-maps.
int WithMargins(int side) {
    constexpr int Margin = AtlasPage::Margin;
    return (side + Margin - 1) / Margin * Margin + 2 * Margin;
}

/// Stands sprites on what is on the page already, each as near the top as it fits.
class Skyline {
public:
    explicit Skyline(int width) : m_Heights(width / Step) {}

    /// Tells whether there was room.
    bool Add(Placement sprite) {
        const int columns = WithMargins(sprite.Width) / Step;
        const int height = WithMargins(sprite.Height);
        int bestColumn = 0, bestTop = AtlasPage::Side;
        for (int column = 0; column + columns <= std::ssize(m_Heights); ++column)
            if (m_Heights[column] < bestTop)
                if (const int top = std::ranges::max(std::span(m_Heights).subspan(column, columns)); top < bestTop)
                    std::tie(bestColumn, bestTop) = std::pair(column, top);
        if (bestTop + height > AtlasPage::Side)
            return false;

        std::fill_n(&m_Heights[bestColumn], columns, bestTop + height);
        sprite.X = bestColumn * Step + AtlasPage::Margin;
        sprite.Y = bestTop + AtlasPage::Margin;
        m_Page.Width = std::max(m_Page.Width, (bestColumn + columns) * Step);
        m_Page.Height = std::max(m_Page.Height, bestTop + height);
        m_Page.Sprites.push_back(std::move(sprite));
        return true;
    }

    const AtlasPage& Page() const { return m_Page; }

private:
    static constexpr int Step = AtlasPage::Margin;

    std::vector<int> m_Heights; ///< Of each column of `Step` pixels.
    AtlasPage m_Page;
};

/// Fills a page of at most that width, and takes what it holds out of `sprites`.
AtlasPage FillPage(std::vector<Placement>& sprites, int width) {
    Skyline skyline(width);
    std::erase_if(sprites, [&](const Placement& sprite) { return skyline.Add(sprite); });
    return skyline.Page();
}

/// The same sprites on the page that wastes least.
AtlasPage Tightened(AtlasPage page) {
    constexpr int WidthStep = 16;
    const std::vector<Placement> sprites = page.Sprites;
    for (int width = page.Width; width > 0; width -= WidthStep) {
        std::vector<Placement> left = sprites;
        AtlasPage narrower = FillPage(left, width);
        if (left.empty() && narrower.Width * narrower.Height < page.Width * page.Height)
            page = std::move(narrower);
    }
    return page;
}

} // namespace

bool FitsAtlas(const Placement& sprite) {
    return WithMargins(std::max(sprite.Width, sprite.Height)) <= AtlasPage::Side;
}

std::vector<AtlasPage> PackAtlas(std::vector<Placement> sprites) {
    std::ranges::sort(sprites, {}, [](const Placement& s) { return std::tuple(-s.Height, -s.Width, s.Name); });
    std::vector<AtlasPage> pages;
    while (!sprites.empty())
        pages.push_back(Tightened(FillPage(sprites, AtlasPage::Side)));
    return pages;
}

} // namespace Cooker
