/*
 * Drives a target's rotation, scale and position from time controllers. Each update advances the
 * shared controller once and passes its value to the channels that are on, while a channel with
 * `AdvancedTiming` takes the value of its own controller instead. Play and Stop act on the
 * controllers that those channels use, but ResetTimers restarts all four, raises the enable event
 * and then either stops or applies a pose at once. The actions subscribe at creation, before these
 * events can reach them.
 */
#include "framework/animation/TransformAnimatorUltimate.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// Runs `work` unless it is running already.
void WithoutRecursion(bool& running, const std::function<void()>& work) {
    // A nested call finds the flag already true and is dropped, not queued, so an action that
    // restarts its own animator cannot loop.
    if (!std::exchange(running, true)) {
        Catching("a transform animator", work);
        running = false;
    }
}

} // namespace

void TransformAnimatorUltimate::Describe(Class<TransformAnimatorUltimate>& type) {
    using Self = TransformAnimatorUltimate;
    type.Field("Target", &Self::m_Target)
        .Field("GlobalTimeSettings", &Self::GlobalTimeSettings)
        .Field("Position", &Self::Position)
        .Field("PositionSettings", &Self::PositionSettings)
        .Field("Rotation", &Self::Rotation)
        .Field("RotationSettings", &Self::RotationSettings)
        .Field("Scale", &Self::Scale)
        .Field("ScaleSettings", &Self::ScaleSettings)
        .Field("Actions", &Self::m_Actions)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("ResetTimers", &Self::ResetTimers);
}
ENGINE_CLASS(TransformAnimatorUltimate, UpdateInEditorCore);

void TransformAnimatorUltimate::WhenCreated() {
    // Subscribing backwards gives the order promised at `m_Actions`; a forward loop would turn it
    // round.
    for (auto action = m_Actions.rbegin(); action != m_Actions.rend(); ++action) {
        action->RegisterAnimator(*this);
    }
}

void TransformAnimatorUltimate::AddActionAnimation(Targets target, std::function<void(BasicT::ActionTypes)> callback) {
    // The callback is copied here and moved on the next line, so the two subscriptions cannot
    // simply be swapped.
    GlobalTimeSettings.Action().Subscribe(callback);
    Channel(target).TimeSettings.Action().Subscribe(std::move(callback));
}

void TransformAnimatorUltimate::ResetAllActions() {
    m_ActionEnable.Clear();
    m_ActionOnPlay.Clear();
    GlobalTimeSettings.Action().Clear();
    for (const Targets target : EnumValues<Targets>()) {
        Channel(target).TimeSettings.Action().Clear();
    }
}

void TransformAnimatorUltimate::Play() {
    WithoutRecursion(m_StartingPlay, [this] {
        for (TimeControler* controller : ControllersInUse()) {
            controller->Play();
        }
        m_ActionOnPlay.Raise();
    });
}

void TransformAnimatorUltimate::Stop() {
    for (TimeControler* controller : ControllersInUse()) {
        controller->Stop();
    }
}

void TransformAnimatorUltimate::ResetTimers() {
    // The timers restart before the event, so that its callbacks find them running afresh.
    WithoutRecursion(m_Resetting, [this] {
        GlobalTimeSettings.Play();
        PositionSettings.TimeSettings.Play();
        ScaleSettings.TimeSettings.Play();
        RotationSettings.TimeSettings.Play();
        m_ActionEnable.Raise();
        if (GlobalTimeSettings.PlayMode == PlayMode::OnPlay) {
            Stop();
        } else {
            // Applies the first pose now instead of leaving the old one until the next update.
            OnUpdate();
        }
    });
}

// The plain placement comes before the reset, which may write a new pose straight away.
void TransformAnimatorUltimate::SetToDefault() {
    Target().SetLocalPosition({});
    Target().SetLocalScale(1);
    Target().SetLocalAngles({});
    PositionSettings.StartPosition = {};
    ResetTimers();
}

void TransformAnimatorUltimate::Paste(ChannelSettings& channel) {
    if (const std::optional<TimeControler>& copied = *s_TempTimeSettings) {
        channel.TimeSettings.Set(*copied);
        ResetTimers();
    }
}

void TransformAnimatorUltimate::WhenEnabled() {
    UpdateInEditorCore::WhenEnabled();
    ResetTimers();
}

void TransformAnimatorUltimate::OnUpdate() {
    const float value = GlobalTimeSettings.Update(GetDeltaTime());
    if (Rotation) {
        Advance(RotationSettings, value);
    }
    if (Scale) {
        Advance(ScaleSettings, value);
    }
    // Position goes last because turning by direction overwrites the angle and the sign of the y
    // scale that the other two channels have just written.
    if (Position) {
        Advance(PositionSettings, value);
    }
}

template <class Settings>
void TransformAnimatorUltimate::Advance(Settings& channel, float globalValue) {
    const float value = channel.AdvancedTiming ? channel.TimeSettings.Update(GetDeltaTime()) : globalValue;
    // A channel on shared timing is written at every update, whatever state that controller is in.
    if (!channel.AdvancedTiming || channel.TimeSettings.IsLoopingProgressing()) {
        channel.Apply(Target(), value);
    }
}

bool TransformAnimatorUltimate::IsSettingActivated(Targets channel) const {
    return channel == Targets::Position ? Position : channel == Targets::Rotation ? Rotation : Scale;
}

// A controller is listed once per channel, so with rotation and scale both on shared timing the
// caller reaches it twice.
std::vector<TimeControler*> TransformAnimatorUltimate::ControllersInUse() {
    std::vector<TimeControler*> controllers;
    const auto add = [&](bool isOn, ChannelSettings& channel) {
        if (isOn) {
            controllers.push_back(channel.AdvancedTiming ? &channel.TimeSettings : &GlobalTimeSettings);
        }
    };
    add(Rotation, RotationSettings);
    add(Position, PositionSettings);
    add(Scale, ScaleSettings);
    return controllers;
}

ChannelSettings& TransformAnimatorUltimate::Channel(Targets channel) {
    // The order must match the values of `Targets`; `at` throws for a value beyond them.
    const std::array<ChannelSettings*, 3> channels{&PositionSettings, &RotationSettings, &ScaleSettings};
    return *channels.at(static_cast<std::size_t>(channel));
}

} // namespace Zelkra
