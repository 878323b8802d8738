/*
 * Drives a derived animator from its TimeControler: each update advances the controller and hands
 * the value to UpdateProgress. Enabling starts a play and shows progress 0 before updates begin,
 * while disabling ends with a call that asks for the resting state.
 */
#include "framework/animation/TimeAnimatorEngine.h"

using namespace Engine;

namespace Zelkra {

void TimeAnimatorEngine::Describe(Class<TimeAnimatorEngine>& type) {
    type.Field("GlobalTimeSettings", &TimeAnimatorEngine::GlobalTimeSettings)
        .Field("Optimalization", &TimeAnimatorEngine::Optimalization)
        .Method("ResetAnimation", &TimeAnimatorEngine::ResetAnimation)
        .Method("ResetTimers", &TimeAnimatorEngine::ResetTimers)
        .Method("ResetAllTimers", &TimeAnimatorEngine::ResetAllTimers);
}
ENGINE_CLASS(TimeAnimatorEngine, UpdateInEditorCore);

void TimeAnimatorEngine::ResetTimers() {
    if (IsActiveAndEnabled()) {
        WhenEnabled();
        // Play may have kept the old position in a Once mode or drawn a random one; this starts
        // from the beginning in either case.
        ResetAnimation();
    }
}

void TimeAnimatorEngine::ResetAllTimers() {
    for (const Ref<IResetTimers>& animator : GetComponentsInChildren<IResetTimers>()) {
        animator->ResetTimers();
    }
}

void TimeAnimatorEngine::WhenEnabled() {
    GlobalTimeSettings.Play();
    UpdateProgress(0, false);
    UpdateInEditorCore::WhenEnabled();
}

void TimeAnimatorEngine::WhenDisabled() {
    UpdateInEditorCore::WhenDisabled();
    UpdateProgress(0, true);
}

void TimeAnimatorEngine::OnUpdate() {
    // The list of this frame may still hold one that has just been disabled.
    if (IsActiveAndEnabled()) {
        m_ProgressValue = GlobalTimeSettings.Update(GetDeltaTime());
        // The frame in which a pass reaches 1 still counts as progressing, so the end value is
        // shown once before the rest.
        const bool rests = GlobalTimeSettings.IsCompleted() || !GlobalTimeSettings.IsLoopingProgressing();
        UpdateProgress(m_ProgressValue, Optimalization && rests);
    }
}

} // namespace Zelkra
