#pragma once

#include "framework/animation/TimeControler.h"
#include "framework/core/update/FastUpdate.h"

namespace Zelkra {

/// The base of components that show the value of one `TimeControler` in every frame.
class TimeAnimatorEngine : public UpdateInEditorCore, public virtual IResetTimers {
public:
    static void Describe(Engine::Class<TimeAnimatorEngine>& type);

    TimeControler GlobalTimeSettings;
    bool Optimalization = true; ///< Whether it rests during the waits and after the end.

    void ResetAnimation() { GlobalTimeSettings.Reset(); }
    /// Only while it is enabled.
    void ResetTimers() override;
    /// Of every animator on and below its object.
    void ResetAllTimers();

protected:
    float ProgressValue() const { return m_ProgressValue; }
    /// With `turnOff` it is to show its resting state.
    virtual void UpdateProgress(float progressValue, bool turnOff) {}

    void OnUpdate() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    float m_ProgressValue = 0;
};

} // namespace Zelkra
