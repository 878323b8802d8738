#pragma once

#include "framework/animation/TimeControler.h"

// The three things that a `TransformAnimatorUltimate` can do to its target, each at a value that is usually 0 to 1.

namespace Zelkra {

struct ChannelSettings {
    static void Describe(Engine::Class<ChannelSettings>& type);

    bool AdvancedTiming = false; ///< Whether it runs on `TimeSettings` instead of the animator's controller.
    TimeControler TimeSettings;
};

/// Turns the target the way that it moves.
struct RotationByDirectioan {
    static void Describe(Engine::Class<RotationByDirectioan>& type);

    float MinimalDistance = 0.35f; ///< That it must have moved.
    bool FlipScaleY = false;       ///< Mirrors it while it heads upwards.
    bool InverseFlip = false;      ///< Downwards instead.
};

struct PathEditor {
    static void Describe(Engine::Class<PathEditor>& type);

    std::vector<Engine::Vector3> Path;
    bool ContinueToStart = true; ///< Whether it starts again beyond the end, or goes straight on.
};

enum class MoveModes { Both, X, Y, Off };
ENGINE_ENUM(MoveModes, Both, X, Y, Off);

enum class MoveShape {
    Circle = 1,          ///< Around `StartPosition`, of the size `Range`, clockwise from the top.
    Rectangle,           ///< The same from the upper left corner, at an even speed.
    RectangleUniform,    ///< With a quarter of the time for each side.
    Range,               ///< From a whole `Range` before `StartPosition` to half a one after it.
    Position,            ///< From `From` to `To`.
    PositionByTransform, ///< From the local position of one transform to that of the other.
    Path
};
ENGINE_ENUM(MoveShape, Circle, Rectangle, RectangleUniform, Range, Position, PositionByTransform, Path);

/// Points are local positions.
struct PositionSettings : ChannelSettings {
    static void Describe(Engine::Class<PositionSettings>& type);

    MoveModes MoveMode = MoveModes::Both;
    bool RotationByDirection = false;
    RotationByDirectioan RotationSetting;
    MoveShape Shape = MoveShape::Range;
    Engine::Vector2 StartPosition;
    Engine::Vector2 Range;
    Engine::Vector2 From;
    Engine::Vector2 To;
    Engine::Ref<Engine::Transform> StartTransform;
    Engine::Ref<Engine::Transform> EndTransform;
    Zelkra::PathEditor PathEditor;

    Engine::Vector2 PointAt(float value) const;
    void Apply(Engine::Transform& target, float value);

private:
    void TurnByDirection(Engine::Transform& target);

    std::optional<Engine::Vector2> m_LastPositionHelper; ///< From which the direction of travel is measured.
};

struct RotationSettings : ChannelSettings {
    static void Describe(Engine::Class<RotationSettings>& type);

    bool AngleSettings = false; ///< Whether it swings through `AngleRange` instead of turning right round.
    Engine::Vector2 AngleRange{90, -90};
    float AngleShift = 0;
    bool ReverseRotation = true; ///< Clockwise.
    bool UseLocalSpace = false;

    void Apply(Engine::Transform& target, float value) const;
};

enum class ScaleMode { Together, x, y, Separately };
ENGINE_ENUM(ScaleMode, Together, x, y, Separately);

struct ScaleSettings : ChannelSettings {
    static void Describe(Engine::Class<ScaleSettings>& type);

    Zelkra::ScaleMode ScaleMode = Zelkra::ScaleMode::Together;
    Engine::Vector2 ScaleRange{1, 1.25f};
    Engine::Vector2 ScaleRangeX{1, 1.25f};
    Engine::Vector2 ScaleRangeY{1.25f, 1};

    bool XScaleMode() const { return ScaleMode == Zelkra::ScaleMode::x || ScaleMode == Zelkra::ScaleMode::Separately; }
    bool YScaleMode() const { return ScaleMode == Zelkra::ScaleMode::y || ScaleMode == Zelkra::ScaleMode::Separately; }
    void Apply(Engine::Transform& target, float value) const;
};

} // namespace Zelkra
