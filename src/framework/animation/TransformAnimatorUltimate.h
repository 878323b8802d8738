#pragma once

#include "framework/animation/TransformAction.h"
#include "framework/animation/TransformChannels.h"
#include "framework/core/update/FastUpdate.h"

namespace Zelkra {

/// Moves, turns and scales a transform in the plane, by time curves.
class TransformAnimatorUltimate final : public UpdateInEditorCore, public virtual IResetTimers {
public:
    static void Describe(Engine::Class<TransformAnimatorUltimate>& type);

    TransformAnimatorUltimate();

    TimeControler GlobalTimeSettings;
    bool Position = false;
    Zelkra::PositionSettings PositionSettings;
    bool Rotation = false;
    Zelkra::RotationSettings RotationSettings;
    bool Scale = false;
    Zelkra::ScaleSettings ScaleSettings;
    std::vector<TransformAction> Actions; ///< Those of one moment run from the last to the first.

    /// Its own transform unless set.
    Engine::Transform& Target() const { return m_Target ? *m_Target : *GetTransform(); }

    void Play();
    /// The target comes to rest at the end pose.
    void Stop();
    /// Starts over as when it is enabled.
    void ResetTimers() override;
    void ResetScaleTime() { ScaleSettings.TimeSettings.Reset(); }
    /// The same from the target's plain placement.
    void SetToDefault();

    // A clipboard for the timing of channels, which all animators share. Pasting starts this one over.
    static void CopyTiming(const ChannelSettings& channel) { s_TempTimeSettings->emplace().Set(channel.TimeSettings); }
    void PasteTiming(ChannelSettings& channel);

private:
    using Targets = TransformAction::Targets;

    void WhenEnabled() override;
    void OnUpdate() override;
    template <class Channel>
    void Advance(Channel& channel, float globalValue);

    bool IsSettingActivated(Targets channel) const;
    /// Of the channels that are on.
    std::vector<TimeControler*> ControllersInUse();
    /// With `channel`, only the actions that belong to it.
    void RunActions(TransformAction::Events event, std::optional<Targets> channel = {});
    void ForwardPhases(TimeControler& controller, std::optional<Targets> channel);

    static inline Engine::Global<std::optional<TimeControler>> s_TempTimeSettings;

    Engine::Ref<Engine::Transform> m_Target;
    // An action may ask for what is running it.
    bool m_Resetting = false;
    bool m_StartingPlay = false;
};

} // namespace Zelkra
