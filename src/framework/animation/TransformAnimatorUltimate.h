#pragma once

#include "framework/animation/TransformAction.h"
#include "framework/animation/TransformChannels.h"
#include "framework/core/update/FastUpdate.h"

namespace Zelkra {

/// Moves, turns and scales a transform in the plane, by time curves.
class TransformAnimatorUltimate final : public UpdateInEditorCore, public virtual IResetTimers {
public:
    static void Describe(Engine::Class<TransformAnimatorUltimate>& type);

    using Targets = TransformAction::Targets;

    TimeControler GlobalTimeSettings;
    bool Position = false;
    Zelkra::PositionSettings PositionSettings;
    bool Rotation = false;
    Zelkra::RotationSettings RotationSettings;
    bool Scale = false;
    Zelkra::ScaleSettings ScaleSettings;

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
    static void Copy(const ChannelSettings& channel) { s_TempTimeSettings->emplace().Set(channel.TimeSettings); }
    void Paste(ChannelSettings& channel);

    // Its actions are added through these when it is created. It owns the callbacks.
    void AddActionEnabled(std::function<void()> callback) { m_ActionEnable.Subscribe(std::move(callback)); }
    void AddActionOnPlay(std::function<void()> callback) { m_ActionOnPlay.Subscribe(std::move(callback)); }
    /// Hears the phases of its own timing, and of that channel's.
    void AddActionAnimation(Targets target, std::function<void(BasicT::ActionTypes)> callback);
    void ResetAllActions();
    /// Whether that channel is on.
    bool IsSettingActivated(Targets channel) const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void OnUpdate() override;
    template <class Settings>
    void Advance(Settings& channel, float globalValue);
    ChannelSettings& Channel(Targets channel);
    /// Of the channels that are on.
    std::vector<TimeControler*> ControllersInUse();

    static inline Engine::Global<std::optional<TimeControler>> s_TempTimeSettings;

    Engine::Ref<Engine::Transform> m_Target;
    std::vector<TransformAction> m_Actions; ///< Those of one moment run from the last to the first.
    Engine::Event<> m_ActionEnable;
    Engine::Event<> m_ActionOnPlay;
    // An action may ask for what is running it.
    bool m_Resetting = false;
    bool m_StartingPlay = false;
};

} // namespace Zelkra
