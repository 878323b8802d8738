/*
 * Turns a progress `t` into points on lines, ellipses, rectangles and paths, with the angle and
 * remainder arithmetic this needs. The functions are pure and share no state. Both rectangle
 * functions go through WalkOutline and differ only in the share of a lap they give each side;
 * closed outlines and wrapped paths rely on Modulo to repeat.
 */
#include "framework/core/helpers/MathHelper.h"

#include "engine/Engine.h"

#include <cmath>

using namespace Engine;

namespace Zelkra::MathHelper {

namespace {

/// Animations are tuned to this rather than to two pi.
constexpr float FullTurn = 6.28f;

// Sine goes to x and cosine to y, so 0 gives (0, 1) and a quarter turn gives (1, 0).
Vector3 ClockwiseFromUp(float radians) {
    return {std::sin(radians), std::cos(radians), 0};
}

/// `across` is the share of a lap that the top takes, and `down` the share of the right side.
Vector2 WalkOutline(float width, float height, float across, float down, float t) {
    // A full lap gives 1 and not 0, so t = 1 falls to the last side and ends at the starting
    // corner.
    const float phase = Modulo(t, 1);
    if (phase < across) {
        return {width * phase / across, 0};
    }
    if (phase < across + down) {
        return {width, -height * (phase - across) / down};
    }
    if (phase < 2 * across + down) {
        return {width * (1 - (phase - across - down) / across), -height};
    }
    return {0, -height * (1 - (phase - 2 * across - down) / down)};
}

} // namespace

Vector3 PointOnLine(Vector3 pointA, Vector3 pointB, float t) {
    return {LerpUnclamped(Vector2(pointA), Vector2(pointB), t), 0};
}

Vector3 VectorFromAngle(float angle) {
    return ClockwiseFromUp(angle * DegreesToRadians);
}

Vector3 VectorDirectionFromPosition(Vector3 start, Vector3 goal) {
    return ClockwiseFromUp(std::atan2(goal.x - start.x, goal.y - start.y));
}

Vector3 RotationFromVectors(Vector3 start, Vector3 goal, float shiftAngle) {
    return {0, 0, std::atan2(goal.y - start.y, goal.x - start.x) * 57.29578f + shiftAngle};
}

bool EqualsInTolerance(float value, float compare, float tolerance) {
    return std::abs(value - compare) <= tolerance;
}

bool EqVector(Vector3 a, Vector3 b) {
    return EqualsInTolerance(a.x, b.x, EPSILON) && EqualsInTolerance(a.y, b.y, EPSILON);
}

float Modulo(float number, float divisor) {
    if (number == 0 || divisor == 0) {
        return 0;
    }
    // The remainder takes the sign of `number`: Modulo(-0.25, 1) is -0.25.
    const float remainder = std::fmod(number, divisor);
    return remainder + EPSILON >= divisor || remainder == 0 ? divisor : remainder;
}

Spliting GetDistribution(unsigned split, float percentDelay) {
    // A single step has no pause, and split - 1 would be 0 below.
    if (split < 2) {
        return {};
    }
    // Five steps with 0.2 for delay take 0.8 / 5 = 0.16 each, and the four pauses 0.05 each, which
    // adds up to 1.
    return {(1 - percentDelay) / static_cast<float>(split), percentDelay / static_cast<float>(split - 1)};
}

Vector2 GetCirclePosition(float xRange, float yRange, float t) {
    return Vector2(ClockwiseFromUp(FullTurn * t)) * Vector2(xRange, yRange);
}

Vector2 GetRectPosition(float width, float height, float t) {
    constexpr float thinnest = 0.0001f;
    // With both sides at 0 the perimeter would be 0 too, and the shares 0 / 0.
    width = width == 0 ? thinnest : width;
    height = height == 0 ? thinnest : height;
    const float perimeter = 2 * (width + height);
    return WalkOutline(width, height, width / perimeter, height / perimeter, t);
}

Vector2 GetRectPositionUniform(float width, float height, float t) {
    return WalkOutline(width, height, 0.25f, 0.25f, t);
}

float GetLineLength(const std::vector<Vector3>& path) {
    float length = 0;
    for (std::size_t end = 1; end < path.size(); ++end) {
        length += glm::distance(path[end - 1], path[end]);
    }
    return length;
}

Vector3 GetLinePosition(const std::vector<Vector3>& path, float t, bool outTGoToStart, float lineLength) {
    if (lineLength == -1) {
        lineLength = GetLineLength(path);
    }
    if (lineLength == 0 || path.size() < 2) {
        return path.empty() ? Vector3() : path.front();
    }
    // Wrapping keeps t = 1 at the end of the path, since Modulo gives the full length there.
    const float distance = outTGoToStart ? Modulo(lineLength * t, lineLength) : lineLength * t;
    float passed = 0;
    for (std::size_t end = 1;; ++end) {
        const float length = glm::distance(path[end - 1], path[end]);
        // The last segment takes whatever distance is left, which ends the loop and carries the
        // point straight on past the end. With segments of 3 and 4 and t = 0.5, the distance 3.5
        // lies 0.5 / 4 = 0.125 into the second.
        if (passed + length >= distance || end + 1 == path.size()) {
            return length == 0 ? path[end] : LerpUnclamped(path[end - 1], path[end], (distance - passed) / length);
        }
        passed += length;
    }
}

} // namespace Zelkra::MathHelper
