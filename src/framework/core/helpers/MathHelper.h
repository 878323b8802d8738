#pragma once

#include "engine/math/Vectors.h"

#include <vector>

/// Plane geometry for animations. Angles are degrees, and `t` runs from 0 to 1.
namespace Zelkra::MathHelper {

constexpr float EPSILON = 1e-5f;

/// The share of a progress that each step takes, and each pause between two steps.
struct Spliting {
    float ProgressDistribution = 1;
    float DelayDistribution = 0;
};

Engine::Vector3 PointOnLine(Engine::Vector3 pointA, Engine::Vector3 pointB, float t);
/// 0 points up, and 90 to the right.
Engine::Vector3 VectorFromAngle(float angle);
/// Of length 1; up where the points coincide.
Engine::Vector3 VectorDirectionFromPosition(Engine::Vector3 start, Engine::Vector3 goal);
/// The angles of a transform whose x axis points from `start` to `goal`, turned on by `shiftAngle`.
Engine::Vector3 RotationFromVectors(Engine::Vector3 start, Engine::Vector3 goal, float shiftAngle);

bool EqualsInTolerance(float value, float compare, float tolerance);
/// Whether x and y are equal within `EPSILON`.
bool EqVector(Engine::Vector3 a, Engine::Vector3 b);
/// A remainder that gives `divisor`, not 0, for whole multiples and for what is just short of one. 0 stays 0.
float Modulo(float number, float divisor);
/// For `split` steps, with `percentDelay` (a fraction of 1) of the whole spent between them.
Spliting GetDistribution(unsigned split, float percentDelay);

/// On an ellipse, clockwise from the top.
Engine::Vector2 GetCirclePosition(float xRange, float yRange, float t);
/// On the outline of a rectangle, clockwise from its upper left corner at the origin, at an even speed.
Engine::Vector2 GetRectPosition(float width, float height, float t);
/// The same with a quarter of the time for each side.
Engine::Vector2 GetRectPositionUniform(float width, float height, float t);

float GetLineLength(const std::vector<Engine::Vector3>& path);
/// Along the path. Beyond its end it starts again if `outTGoToStart`, and else goes straight on. A `lineLength` of -1
/// is measured.
Engine::Vector3 GetLinePosition(const std::vector<Engine::Vector3>& path, float t, bool outTGoToStart,
                                float lineLength = -1);

} // namespace Zelkra::MathHelper
