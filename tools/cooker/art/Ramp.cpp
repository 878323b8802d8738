#include "cooker/art/Ramp.h"

#include <array>
#include <cmath>

namespace Cooker {

namespace {

bool operator==(const Bitmap::Pixel& one, const Bitmap::Pixel& other) {
    return one.Red == other.Red && one.Green == other.Green && one.Blue == other.Blue && one.Alpha == other.Alpha;
}

std::array<int, 4> Channels(const Bitmap::Pixel& pixel) {
    return {pixel.Red, pixel.Green, pixel.Blue, pixel.Alpha};
}

/// Whether every line across `axis` is the same as the first.
bool IsSameAcross(const Bitmap& picture, int axis) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!(picture.At(x, y) == (axis == 0 ? picture.At(x, 0) : picture.At(0, y)))) {
                return false;
            }
        }
    }
    return true;
}

/// Whether the colour run straight from `first` to `last` shows every pixel between within half a step.
bool RunsStraight(const std::vector<Bitmap::Pixel>& line, std::size_t first, std::size_t last) {
    const std::array<int, 4> from = Channels(line[first]), to = Channels(line[last]);
    for (std::size_t between = first + 1; between < last; ++between) {
        const double share = double(between - first) / double(last - first);
        const std::array<int, 4> shown = Channels(line[between]);
        for (std::size_t channel = 0; channel < shown.size(); ++channel) {
            if (std::abs(from[channel] + (to[channel] - from[channel]) * share - shown[channel]) > 0.5)
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<Ramp::Stop> StopsOf(const std::vector<Bitmap::Pixel>& line) {
    std::vector<Ramp::Stop> stops;
    // Each stop reaches to the furthest texel to which the colour runs straight from it, which may lie beyond one to
    // which it does not, as where a fade's rounding goes one way and then the other.
    for (std::size_t stop = 0;;) {
        stops.push_back({int(stop), line[stop]});
        if (stop + 1 >= line.size())
            break;
        std::size_t reach = stop + 1;
        for (std::size_t end = reach + 1; end < line.size(); ++end)
            reach = RunsStraight(line, stop, end) ? end : reach;
        stop = reach;
    }
    // A line of one colour needs but one.
    if (stops.size() == 2 && stops[0].Colour == stops[1].Colour && RunsStraight(line, 0, line.size() - 1))
        stops.pop_back();
    return stops;
}

std::optional<Ramp> FindRamp(const Bitmap& picture) {
    // Each row the same: the colours change from left to right, along the first row.
    const int axis = IsSameAcross(picture, 0) ? 0 : IsSameAcross(picture, 1) ? 1 : -1;
    if (axis < 0)
        return std::nullopt;
    std::vector<Bitmap::Pixel> line;
    for (int texel = 0; texel < (axis == 0 ? picture.Width() : picture.Height()); ++texel)
        line.push_back(axis == 0 ? picture.At(texel, 0) : picture.At(0, texel));
    return Ramp{.Axis = axis, .Stops = StopsOf(line)};
}

} // namespace Cooker
