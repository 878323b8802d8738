/*
 * Turns a timing value into a placement of the target. The position channel finds a point on its
 * shape, writes the chosen axes and may then turn the target along its way; the rotation and scale
 * channels map the value straight onto ranges. Position is the one that remembers something
 * between calls, namely the point from which travel is measured. The interpolations here are
 * unclamped, so a value outside 0 to 1 overshoots the range.
 */
#include "framework/animation/TransformChannels.h"

#include "framework/core/helpers/MathHelper.h"

using namespace Engine;

namespace Zelkra {

namespace {

// For the range 1 to 1.25, a value of 1.2 gives 1.3.
float Within(Vector2 range, float value) {
    return LerpUnclamped(range.x, range.y, value);
}

} // namespace

void ChannelSettings::Describe(Class<ChannelSettings>& type) {
    type.Field("AdvancedTiming", &ChannelSettings::AdvancedTiming)
        .Field("TimeSettings", &ChannelSettings::TimeSettings);
}

void RotationByDirectioan::Describe(Class<RotationByDirectioan>& type) {
    type.Field("MinimalDistance", &RotationByDirectioan::MinimalDistance)
        .Field("FlipScaleY", &RotationByDirectioan::FlipScaleY)
        .Field("InverseFlip", &RotationByDirectioan::InverseFlip);
}

void PathEditor::Describe(Class<PathEditor>& type) {
    type.Field("Path", &PathEditor::Path).Field("ContinueToStart", &PathEditor::ContinueToStart);
}

void PositionSettings::Describe(Class<PositionSettings>& type) {
    type.Include<ChannelSettings>()
        .Field("MoveMode", &PositionSettings::MoveMode)
        .Field("RotationByDirection", &PositionSettings::RotationByDirection)
        .Field("RotationSetting", &PositionSettings::RotationSetting)
        .Field("Shape", &PositionSettings::Shape)
        .Field("StartPosition", &PositionSettings::StartPosition)
        .Field("Range", &PositionSettings::Range)
        .Field("From", &PositionSettings::From)
        .Field("To", &PositionSettings::To)
        .Field("StartTransform", &PositionSettings::StartTransform)
        .Field("EndTransform", &PositionSettings::EndTransform)
        .Field("PathEditor", &PositionSettings::PathEditor);
}

Vector2 PositionSettings::PointAt(float value) const {
    // `StartPosition` is the middle of the rectangle: at (0, 0) with a `Range` of (4, 2) the
    // corner is (-2, 1).
    const Vector2 upperLeft = StartPosition + Vector2(-Range.x, Range.y) / 2.0f;
    switch (Shape) {
    case MoveShape::Circle:
        return StartPosition + MathHelper::GetCirclePosition(Range.x / 2, Range.y / 2, value);
    case MoveShape::Rectangle:
        return upperLeft + MathHelper::GetRectPosition(Range.x, Range.y, value);
    case MoveShape::RectangleUniform:
        return upperLeft + MathHelper::GetRectPositionUniform(Range.x, Range.y, value);
    case MoveShape::Range:
        // The two sides are uneven: with `StartPosition` 0 and `Range` 10 it goes from -10 to 5,
        // and passes the start at two thirds.
        return LerpUnclamped(StartPosition - Range, StartPosition + Range * 0.5f, value);
    case MoveShape::Position:
        return LerpUnclamped(From, To, value);
    case MoveShape::PositionByTransform:
        // If either transform is unset, the point is the origin and not the target's present
        // place.
        return StartTransform && EndTransform
                   ? LerpUnclamped(StartTransform->LocalPosition(), EndTransform->LocalPosition(), value)
                   : Vector3();
    case MoveShape::Path:
        return MathHelper::GetLinePosition(PathEditor.Path, value, PathEditor.ContinueToStart);
    }
    // Reached by a value outside the enum, such as 0, since `MoveShape` begins at 1.
    return {};
}

void PositionSettings::Apply(Transform& target, float value) {
    const Vector2 current = target.LocalPosition(), point = PointAt(value);
    // Must be read before the move: on the first call, travel is measured from where the target
    // stood.
    m_LastPositionHelper = m_LastPositionHelper.value_or(current);
    // With `Off` the target is not moved, yet it can still be turned along a movement that comes
    // from elsewhere.
    if (MoveMode != MoveModes::Off) {
        target.SetLocalPosition(
            {MoveMode == MoveModes::Y ? current.x : point.x, MoveMode == MoveModes::X ? current.y : point.y, 0});
    }
    if (RotationByDirection) {
        TurnByDirection(target);
    }
}

// Needs `m_LastPositionHelper` to be set, which `Apply` sees to.
void PositionSettings::TurnByDirection(Transform& target) {
    const Vector2 position = target.LocalPosition(), way = position - *m_LastPositionHelper;
    // Returning without storing the position lets short steps add up: at 0.1 a frame and a
    // distance of 0.35, the turn comes on the fourth frame. A distance above zero also keeps a
    // resting target from being turned to 0, the angle that `atan2` gives for no movement.
    if (glm::length(way) < RotationSetting.MinimalDistance) {
        return;
    }
    const float angle = std::atan2(way.y, way.x) * RadiansToDegrees;
    target.SetAngles({0, 0, angle});
    if (RotationSetting.FlipScaleY) {
        Vector3 scale = target.LocalScale();
        // Sets the sign and keeps the size, so repeated calls do not flip back and forth. Heading
        // up at 90 degrees gives a negative y, or a positive one with `InverseFlip`.
        scale.y = std::copysign(scale.y, (angle > 0) != RotationSetting.InverseFlip ? -1.0f : 1.0f);
        target.SetLocalScale(scale);
    }
    m_LastPositionHelper = position;
}

void RotationSettings::Describe(Class<RotationSettings>& type) {
    type.Include<ChannelSettings>()
        .Field("AngleSettings", &RotationSettings::AngleSettings)
        .Field("AngleRange", &RotationSettings::AngleRange)
        .Field("AngleShift", &RotationSettings::AngleShift)
        .Field("ReverseRotation", &RotationSettings::ReverseRotation)
        .Field("UseLocalSpace", &RotationSettings::UseLocalSpace);
}

void RotationSettings::Apply(Transform& target, float value) const {
    // The shift moves both ends: 90 to -90 with a shift of 30 becomes 120 to -60, so the value 0.5
    // gives 30.
    const Vector2 range = AngleSettings ? AngleRange + AngleShift : Vector2(0, ReverseRotation ? -360 : 360);
    const Vector3 angles(0, 0, Within(range, value));
    if (UseLocalSpace) {
        target.SetLocalAngles(angles);
    } else {
        target.SetAngles(angles);
    }
}

void ScaleSettings::Describe(Class<ScaleSettings>& type) {
    type.Include<ChannelSettings>()
        .Field("ScaleMode", &ScaleSettings::ScaleMode)
        .Field("ScaleRange", &ScaleSettings::ScaleRange)
        .Field("ScaleRangeX", &ScaleSettings::ScaleRangeX)
        .Field("ScaleRangeY", &ScaleSettings::ScaleRangeY);
}

void ScaleSettings::Apply(Transform& target, float value) const {
    // The other modes begin with the present scale, so that an axis they do not animate keeps its
    // size.
    Vector3 scale = ScaleMode == Zelkra::ScaleMode::Together ? Vector3(Within(ScaleRange, value)) : target.LocalScale();
    if (XScaleMode()) {
        scale.x = scale.z = Within(ScaleRangeX, value);
    }
    if (YScaleMode()) {
        // Comes after x, so in `Separately` z ends up with the y scale.
        scale.y = scale.z = Within(ScaleRangeY, value);
    }
    target.SetLocalScale(scale);
}

} // namespace Zelkra
