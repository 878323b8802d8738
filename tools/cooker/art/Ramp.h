#pragma once

#include "cooker/art/Bitmap.h"

#include <optional>

namespace Cooker {

/// The colours of a picture whose pixels change along one axis only: every row the same, or every column. The game
/// draws such a one as strips of plain colour between its stops, which a software rasteriser fills at a tenth of the
/// cost of sampling its texture.
struct Ramp {
    struct Stop {
        int Texel = 0; ///< Along the axis: a column from the left, or a row from the top.
        Bitmap::Pixel Colour;
    };

    int Axis = 0; ///< 0 if the colours change from left to right, 1 if from top to bottom.
    /// As few as show every pixel within half a step of its channels when the colour runs straight from one stop to the
    /// next, as the texture's filtering runs it from one texel's centre to the next.
    std::vector<Stop> Stops;
};

/// None if the picture changes along both axes. A picture of one colour has one stop.
std::optional<Ramp> FindRamp(const Bitmap& picture);
/// The fewest stops along a line of pixels, the first at texel 0 and the last at its end, as a ramp has them.
std::vector<Ramp::Stop> StopsOf(const std::vector<Bitmap::Pixel>& line);

} // namespace Cooker
