#pragma once

#include "engine/Engine.h"
#include "framework/animation/SequenceT.h"

namespace Zelkra {

class TransformAnimatorUltimate;

/// Something that a transform animator does at a moment of its timing.
struct TransformAction {
    /// `Start` is that of every pass, `End` that of a run.
    enum class Events { Enable, StartDelayFirstTime, Start, End, OnPlay };
    enum class Targets { Position, Rotation, Scale };
    // clang-format off
    enum class ActionTypes {
        Position, Rotation, Scale,
        Renderer, RendererWithChildrens,
        ResetTimer, ResetAllTimersChildren, Play, Stop
    };
    // clang-format on
    using Animators = std::vector<Engine::Ref<TransformAnimatorUltimate>>;

    static void Describe(Engine::Class<TransformAction>& type);

    Events Event = Events::Enable;
    Targets Target = Targets::Position; ///< The channel that must be on, and whose own timing it also hears.
    ActionTypes ActionType = ActionTypes::ResetTimer;

    // What it works with, by its type.
    Engine::Vector2 Position;
    float Rotation = 0;
    Engine::Vector2 Scale;
    Animators AnimatorToReset;
    Animators AnimatorsPlay;
    Animators AnimatorsStop;
    Engine::Ref<Engine::SceneObject> AnimatorsToReset;
    bool Active = true;

    /// Has the animator call it at its moment, while its channel is on.
    void RegisterAnimator(TransformAnimatorUltimate& animator) const;
    /// Whether that phase of a timing is its moment.
    bool CanProcessCall(BasicT::ActionTypes phase) const;
    /// `object` is the animator's own.
    void ProcessAction(Engine::SceneObject& object) const;
};
ENGINE_ENUM(TransformAction::Events, Enable, StartDelayFirstTime, Start, End, OnPlay);
ENGINE_ENUM(TransformAction::Targets, Position, Rotation, Scale);
ENGINE_ENUM(TransformAction::ActionTypes, Position, Rotation, Scale, Renderer, RendererWithChildrens, ResetTimer,
            ResetAllTimersChildren, Play, Stop);

} // namespace Zelkra
