#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

/// The colours of a picture whose pixels change along one axis only, every row or every column the same, as a
/// backdrop's gradient. Drawn as strips of plain colour between its stops, it shows what its texture shows where that
/// is sampled at its full level, at a tenth of what sampling costs a software rasteriser.
struct ColorRamp {
    struct Stop {
        float At = 0; ///< Along the axis, in texture coordinates: the centre of a texel.
        Color Colour; ///< With straight alpha, as the texture holds it.
    };

    int Axis = 0; ///< 0 if the colours change from left to right, 1 if from bottom to top.
    /// In order of `At`. Between two the colour runs straight from one to the other; before the first and after the
    /// last it stays, as a texture does beyond the centres of its edge texels.
    std::vector<Stop> Stops;
    /// The same for the coarse copy of its texture, which blurs its steps; none if the texture has no such copy.
    std::shared_ptr<const ColorRamp> Coarse;

    /// At that texture coordinate along the axis.
    Color ColourAt(float at) const;
    /// Adds to `strips` the triangles of `textured`, which show the picture through its texture coordinates, cut where
    /// they cross a stop and coloured by the ramp times their tint, without texture coordinates. False, adding nothing,
    /// if the tint differs within a triangle, which the strips could not show.
    bool AddStrips(const Mesh& textured, Mesh& strips) const;

private:
    /// The same for a quad along one pair of whose sides the ramp runs, as a stretched picture's: it is cut into quads
    /// between the stops, which show where an opaque one hides what lies behind it. False, adding nothing, for any
    /// other mesh.
    bool AddQuadStrips(const Mesh& textured, Mesh& strips) const;
};

} // namespace Engine
