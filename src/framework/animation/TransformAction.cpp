/*
 * Binds one configured change to an event of an animator. RegisterAnimator gives the animator a
 * handler that holds a copy of the action; Enable and OnPlay are registered directly, while the
 * other events listen to the phases of BasicT and pass through CanProcessCall. When the handler
 * runs, ProcessAction changes the animator's object or passes a call on to other animators.
 */
#include "framework/animation/TransformAction.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

#include "framework/animation/TransformAnimatorUltimate.h"

using namespace Engine;

namespace Zelkra {

namespace {

void ForEach(const TransformAction::Animators& animators, void (TransformAnimatorUltimate::*method)()) {
    for (const Ref<TransformAnimatorUltimate>& animator : animators) {
        // Empty entries in a list are skipped.
        if (animator) {
            (*animator.*method)();
        }
    }
}

/// Canvases and sorting groups draw nothing of their own.
void SwitchRenderers(const std::vector<Ref<Component>>& components, bool enabled) {
    for (const Ref<Component>& each : components) {
        // Only the matching components are switched. The objects stay active, so animators on them
        // are not turned off by this.
        if (each.Is<Graphic>() || (each.Is<Drawable>() && !each.Is<Canvas>() && !each.Is<SortingGroup>())) {
            each->SetEnabled(enabled);
        }
    }
}

} // namespace

void TransformAction::Describe(Class<TransformAction>& type) {
    type.Field("Event", &TransformAction::Event)
        .Field("Target", &TransformAction::Target)
        .Field("ActionType", &TransformAction::ActionType)
        .Field("Position", &TransformAction::Position)
        .Field("Rotation", &TransformAction::Rotation)
        .Field("Scale", &TransformAction::Scale)
        .Field("AnimatorToReset", &TransformAction::AnimatorToReset)
        .Field("AnimatorsPlay", &TransformAction::AnimatorsPlay)
        .Field("AnimatorsStop", &TransformAction::AnimatorsStop)
        .Field("AnimatorsToReset", &TransformAction::AnimatorsToReset)
        .Field("Active", &TransformAction::Active);
}

void TransformAction::RegisterAnimator(TransformAnimatorUltimate& animator) const {
    // The copy lets the handler outlive this action, and later changes to the action do not reach
    // it. The animator is held by reference and must exist whenever the handler runs. Whether its
    // setting is activated is tested at each call, not at registration.
    const auto run = [action = *this, &animator] {
        if (animator.IsSettingActivated(action.Target)) {
            action.ProcessAction(*animator.GetSceneObject());
        }
    };
    if (Event == Events::Enable) {
        animator.AddActionEnabled(run);
    } else if (Event == Events::OnPlay) {
        animator.AddActionOnPlay(run);
    } else {
        animator.AddActionAnimation(Target, [action = *this, run](BasicT::ActionTypes phase) {
            if (action.CanProcessCall(phase)) {
                run();
            }
        });
    }
}

bool TransformAction::CanProcessCall(BasicT::ActionTypes phase) const {
    using enum BasicT::ActionTypes;
    // Start answers at the beginning of each pass, but End only after the last pass of a run, so
    // with endless loops it does not come. ProcessEnd, raised after each pass, triggers nothing
    // here.
    return (phase == FirstTimeDelayStart && Event == Events::StartDelayFirstTime) ||
           (phase == ProgressStart && Event == Events::Start) || (phase == ProgressCompleted && Event == Events::End);
}

void TransformAction::ProcessAction(SceneObject& object) const {
    switch (ActionType) {
    case ActionTypes::Position:
        // Position, rotation and scale are set outright, not added to the present ones, and the
        // position loses its z.
        object.GetTransform()->SetLocalPosition({Position, 0});
        break;
    case ActionTypes::Rotation:
        object.GetTransform()->SetAngles({0, 0, Rotation});
        break;
    case ActionTypes::Scale:
        object.GetTransform()->SetLocalScale({Scale, 0});
        break;
    case ActionTypes::Renderer:
        SwitchRenderers(object.GetComponents<Component>(), Active);
        break;
    case ActionTypes::RendererWithChildrens:
        SwitchRenderers(object.GetComponentsInChildren<Component>(), Active);
        break;
    case ActionTypes::ResetTimer:
        ForEach(AnimatorToReset, &TransformAnimatorUltimate::ResetTimers);
        break;
    case ActionTypes::ResetAllTimersChildren:
        if (AnimatorsToReset) {
            // The animators are looked up at the time of the call, so ones added below the object
            // since registration are included.
            ForEach(AnimatorsToReset->GetComponentsInChildren<TransformAnimatorUltimate>(),
                    &TransformAnimatorUltimate::ResetTimers);
        }
        break;
    case ActionTypes::Play:
        ForEach(AnimatorsPlay, &TransformAnimatorUltimate::Play);
        break;
    case ActionTypes::Stop:
        ForEach(AnimatorsStop, &TransformAnimatorUltimate::Stop);
        break;
    }
    // Logged even when the list was empty and nothing was done.
    Console::Info(Format("ProcessAction: {0}", EnumName(ActionType)));
}

} // namespace Zelkra
