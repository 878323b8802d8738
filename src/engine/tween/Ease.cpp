/*
 * Bends a share from 0 to 1 along an easing curve. Only the "In" curve of each family is written
 * out; Eased finds family and member by the order of the enumeration, which must therefore keep
 * its threes, and mirrors the rest.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Numbers.h"

#include <cmath>

namespace Engine {
namespace {

// Four pieces of one parabola, each shifted so that it meets its neighbour at height 1.
float BounceOut(float t) {
    const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
    return t < 1 / 2.75f      ? arc(0, 0)
           : t < 2 / 2.75f    ? arc(1.5f / 2.75f, 0.75f)
           : t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f)
                              : arc(2.625f / 2.75f, 0.984375f);
}

/// The "In" member of a family, from which the other two are mirrored.
float EasedIn(Ease family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
        return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f);
    case Ease::InBack:
        // Below zero until t is about 0.63, which makes the backswing.
        return t * t * ((Overshoot + 1) * t - Overshoot);
    default:
        return 1 - BounceOut(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float share) {
    // Settles the ends exactly: InExpo alone would start at about 0.001.
    if (ease == Ease::Linear || share <= 0 || share >= 1) {
        return Clamp01(share);
    }
    // After Linear, the eases come in threes: In, Out, InOut.
    const int member = (static_cast<int>(ease) - 1) % 3;
    // Ease 5 is member 1, Out, of the family that begins at 4.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - member);
    switch (member) {
    case 0:
        return EasedIn(family, share);
    case 1:
        return 1 - EasedIn(family, 1 - share);
    default:
        // With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
        return share < 0.5f ? EasedIn(family, 2 * share) / 2 : 1 - EasedIn(family, 2 - 2 * share) / 2;
    }
}

} // namespace Engine
