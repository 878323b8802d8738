#pragma once

#include <string>
#include <vector>

namespace Cooker {

/// A sprite's rectangle in a texture, in pixels from the upper left corner.
struct Placement {
    std::string Name;
    int Width = 0;
    int Height = 0;
    int X = 0;
    int Y = 0;
};

/// One texture, cut down to what is on it.
struct AtlasPage {
    static constexpr int Side = 2048;
    /// Pixels around each sprite that repeat its edge; enough for two levels of mip-maps.
    static constexpr int Margin = 4;

    int Width = 0;
    int Height = 0;
    std::vector<Placement> Sprites;
};

bool FitsAtlas(const Placement& sprite);

/// Lays the sprites out, tallest first, on as few and as small pages as that takes. Each must fit a page.
std::vector<AtlasPage> PackAtlas(std::vector<Placement> sprites);

} // namespace Cooker
