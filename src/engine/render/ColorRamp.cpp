/*
 * Turns a textured mesh whose picture changes along one axis into untextured triangles whose
 * corner colours reproduce it. Between two neighbouring stops the colour is linear, and so is the
 * blend across a triangle, so cutting the mesh at the stops it crosses is enough. `AddStrips`
 * first refuses mixed tints, then copies a mesh that crosses no stop, then tries `AddQuadStrips`,
 * and last cuts triangle by triangle. Each path takes its colours from `ColourAt`, which needs at
 * least one stop and the stops in ascending order.
 */
#include "engine/render/ColorRamp.h"

#include "engine/math/Numbers.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// A point on the rim of a triangle: where it lies, and where along the ramp.
struct RimPoint {
    Vector3 Position;
    // A crossing holds the stop's own value, not an interpolated one, so the exact comparisons
    // with a strip's bounds find it in both strips that meet there.
    float At = 0;
};

} // namespace

// Finds the first stop beyond `at` and blends from the one before it. With stops at 0.25 and 0.75,
// 0.5 gives a share of 0.5. The divisor is never zero, because the stop after lies strictly beyond
// `at` and the one before does not.
Color ColorRamp::ColourAt(float at) const {
    const auto after = std::ranges::upper_bound(Stops, at, {}, &Stop::At);
    if (after == Stops.begin()) {
        return Stops.front().Colour;
    }
    if (after == Stops.end()) {
        return Stops.back().Colour;
    }
    const Stop& before = *(after - 1);
    return LerpUnclamped(before.Colour, after->Colour, (at - before.At) / (after->At - before.At));
}

bool ColorRamp::AddQuadStrips(const Mesh& textured, Mesh& strips) const {
    const std::vector<Vertex>& corners = textured.Vertices;
    constexpr std::array<std::uint32_t, 6> halves{0, 1, 2, 0, 2, 3};
    // The four corners must run round the quad in order, split along the diagonal from 0 to 2. A
    // single tint lets any cut point use that of corner 0.
    if (corners.size() != halves.size() - 2 || !std::ranges::equal(textured.Indices, halves) ||
        std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.Tint != corners[0].Tint; })) {
        return false;
    }
    const auto along = [&](std::size_t corner) { return corners[corner].Uv[Axis]; };
    // The side from `from` to `to` along which the ramp runs, and beside it the side from `besideFrom` to `besideTo`.
    std::size_t from = 0, to = 1, besideFrom = 3, besideTo = 2;
    // If corners 0 and 1 share a coordinate, and 2 and 3 do, the ramp runs from 0 to 3 and from 1
    // to 2. Otherwise it must run from 0 to 1 and from 3 to 2, or the quad is skewed against the
    // ramp.
    if (along(0) == along(1) && along(3) == along(2)) {
        to = 3;
        besideFrom = 1;
    } else if (along(0) != along(3) || along(1) != along(2)) {
        return false;
    }
    const float start = along(from), end = along(to);
    if (start == end) {
        return false;
    }
    std::vector<float> cuts{start};
    // Takes the stops strictly between both ends, in the direction of travel, so no cut repeats an
    // end and makes an empty quad. From 0.1 to 0.9 with stops at 0.25 and 0.75, the cuts are 0.1,
    // 0.25, 0.75 and 0.9, giving three quads.
    if (start < end) {
        std::for_each(std::ranges::upper_bound(Stops, start, {}, &Stop::At),
                      std::ranges::lower_bound(Stops, end, {}, &Stop::At),
                      [&](const Stop& stop) { cuts.push_back(stop.At); });
    } else {
        std::for_each(std::make_reverse_iterator(std::ranges::lower_bound(Stops, start, {}, &Stop::At)),
                      std::make_reverse_iterator(std::ranges::upper_bound(Stops, end, {}, &Stop::At)),
                      [&](const Stop& stop) { cuts.push_back(stop.At); });
    }
    cuts.push_back(end);
    const Color tint = corners[0].Tint.ToColor();
    const auto point = [&](std::size_t first, std::size_t last, float at) {
        const float share = (at - start) / (end - start);
        return Vertex{.Position = corners[first].Position + (corners[last].Position - corners[first].Position) * share,
                      .Tint = ColourAt(at) * tint};
    };
    for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        strips.AddQuad(point(from, to, cuts[cut]), point(from, to, cuts[cut + 1]),
                       point(besideFrom, besideTo, cuts[cut + 1]), point(besideFrom, besideTo, cuts[cut]));
    }
    return true;
}

bool ColorRamp::AddStrips(const Mesh& textured, Mesh& strips) const {
    const std::vector<Vertex>& corners = textured.Vertices;
    const std::vector<std::uint32_t>& indices = textured.Indices;
    // All triangles are checked before anything is added, so a refusal leaves `strips` untouched.
    // Ramp and tint both varying within a triangle would multiply to a curve, which corner colours
    // cannot follow.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Color32 tint = corners[indices[first]].Tint;
        if (corners[indices[first + 1]].Tint != tint || corners[indices[first + 2]].Tint != tint) {
            return false;
        }
    }
    // A mesh that crosses no stop, as one of a ramp of one colour, keeps its corners: a quad stays a quad, which the
    // renderer can tell was only moved.
    float least = INFINITY, most = -INFINITY;
    for (const Vertex& corner : corners) {
        least = std::min(least, corner.Uv[Axis]);
        most = std::max(most, corner.Uv[Axis]);
    }
    const auto crossed = std::ranges::upper_bound(Stops, least, {}, &Stop::At);
    // A stop exactly at `least` or `most` needs no cut, since the colour is still straight between
    // them. An empty mesh also ends here and adds nothing.
    if (Stops.size() == 1 || crossed == Stops.end() || crossed->At >= most) {
        const auto base = static_cast<std::uint32_t>(strips.Vertices.size());
        for (const Vertex& corner : corners) {
            strips.Vertices.push_back(
                {.Position = corner.Position, .Tint = ColourAt(corner.Uv[Axis]) * corner.Tint.ToColor()});
        }
        // Indices count from the mesh's own first vertex, so they move up by what `strips` already
        // held.
        for (const std::uint32_t index : indices) {
            strips.Indices.push_back(base + index);
        }
        return true;
    }
    if (AddQuadStrips(textured, strips)) {
        return true;
    }
    std::vector<RimPoint> rim, strip;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        // The rim runs round the triangle through every point where it crosses a stop, each found from the corners of
        // its side alone, so that neighbouring strips meet without a gap.
        rim.clear();
        const Color tint = corners[indices[first]].Tint.ToColor();
        float lowest = INFINITY, highest = -INFINITY;
        for (std::size_t side = 0; side < 3; ++side) {
            const Vertex& from = corners[indices[first + side]];
            const Vertex& to = corners[indices[first + (side + 1) % 3]];
            const float start = from.Uv[Axis], end = to.Uv[Axis];
            lowest = std::min(lowest, start);
            highest = std::max(highest, start);
            rim.push_back({from.Position, start});
            const auto crossing = [&](const Stop& stop) {
                const float share = (stop.At - start) / (end - start);
                rim.push_back({from.Position + (to.Position - from.Position) * share, stop.At});
            };
            // The bounds leave out stops that lie on a corner, which is in the rim already. A side
            // along which the coordinate stays the same crosses nothing, and skipping it avoids a
            // division by zero.
            if (start < end) {
                std::for_each(std::ranges::upper_bound(Stops, start, {}, &Stop::At),
                              std::ranges::lower_bound(Stops, end, {}, &Stop::At), crossing);
            } else if (end < start) {
                std::for_each(std::make_reverse_iterator(std::ranges::lower_bound(Stops, start, {}, &Stop::At)),
                              std::make_reverse_iterator(std::ranges::upper_bound(Stops, end, {}, &Stop::At)),
                              crossing);
            }
        }
        // Between two neighbouring stops, or the triangle's ends, the colour runs straight, as a triangle's does.
        float from = lowest;
        auto next = std::ranges::upper_bound(Stops, lowest, {}, &Stop::At);
        while (true) {
            const float to = next != Stops.end() && next->At < highest ? next->At : highest;
            strip.clear();
            // Keeps the rim's order, so the points go round a convex piece of the triangle. With
            // corners at 0, 1 and 0.5 and a stop at 0.25, the rim is 0, 0.25, 1, 0.5, 0.25: the
            // first strip takes three points, the second four. Both bounds are inclusive, as
            // neighbouring strips share the points on their stop.
            std::ranges::copy_if(rim, std::back_inserter(strip),
                                 [&](const RimPoint& point) { return point.At >= from && point.At <= to; });
            if (strip.size() >= 3) {
                const auto base = static_cast<std::uint32_t>(strips.Vertices.size());
                for (const RimPoint& point : strip) {
                    strips.Vertices.push_back({.Position = point.Position, .Tint = ColourAt(point.At) * tint});
                }
                // A fan from the first point fills the piece, because it is convex: four points
                // give two triangles.
                for (std::uint32_t corner = 2; corner < strip.size(); ++corner) {
                    strips.Indices.insert(strips.Indices.end(), {base, base + corner - 1, base + corner});
                }
            }
            if (to >= highest) {
                break;
            }
            from = to;
            // `next` is a valid stop here: had it been the end, `to` would have been `highest` and
            // the loop left.
            ++next;
        }
    }
    return true;
}

} // namespace Engine
