#include "framework/animation/TransformAnimatorUltimate.h"

using namespace Engine;

namespace Zelkra {

using Events = TransformAction::Events;

namespace {

/// Runs `work` unless it is running already.
void WithoutRecursion(bool& running, const std::function<void()>& work) {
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
        .Field("Actions", &Self::Actions)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("ResetTimers", &Self::ResetTimers);
}
ENGINE_CLASS(TransformAnimatorUltimate, UpdateInEditorCore);

TransformAnimatorUltimate::TransformAnimatorUltimate() {
    ForwardPhases(GlobalTimeSettings, std::nullopt);
    ForwardPhases(PositionSettings.TimeSettings, Targets::Position);
    ForwardPhases(RotationSettings.TimeSettings, Targets::Rotation);
    ForwardPhases(ScaleSettings.TimeSettings, Targets::Scale);
}

void TransformAnimatorUltimate::ForwardPhases(TimeControler& controller, std::optional<Targets> channel) {
    controller.Action().Subscribe([this, channel](BasicT::ActionTypes phase) {
        if (phase == BasicT::ActionTypes::FirstTimeDelayStart) {
            RunActions(Events::StartDelayFirstTime, channel);
        } else if (phase == BasicT::ActionTypes::ProgressStart) {
            RunActions(Events::Start, channel);
        } else if (phase == BasicT::ActionTypes::ProgressCompleted) {
            RunActions(Events::End, channel);
        }
    });
}

void TransformAnimatorUltimate::Play() {
    WithoutRecursion(m_StartingPlay, [this] {
        for (TimeControler* controller : ControllersInUse()) {
            controller->Play();
        }
        RunActions(Events::OnPlay);
    });
}

void TransformAnimatorUltimate::Stop() {
    for (TimeControler* controller : ControllersInUse()) {
        controller->Stop();
    }
}

void TransformAnimatorUltimate::ResetTimers() {
    WithoutRecursion(m_Resetting, [this] {
        GlobalTimeSettings.Play();
        PositionSettings.TimeSettings.Play();
        ScaleSettings.TimeSettings.Play();
        RotationSettings.TimeSettings.Play();
        RunActions(Events::Enable);
        if (GlobalTimeSettings.PlayMode == PlayMode::OnPlay) {
            Stop();
        } else {
            OnUpdate();
        }
    });
}

void TransformAnimatorUltimate::SetToDefault() {
    Target().SetLocalPosition({});
    Target().SetLocalScale(1);
    Target().SetLocalAngles({});
    PositionSettings.StartPosition = {};
    ResetTimers();
}

void TransformAnimatorUltimate::PasteTiming(ChannelSettings& channel) {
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
    if (Position) {
        Advance(PositionSettings, value);
    }
}

template <class Channel>
void TransformAnimatorUltimate::Advance(Channel& channel, float globalValue) {
    const float value = channel.AdvancedTiming ? channel.TimeSettings.Update(GetDeltaTime()) : globalValue;
    if (!channel.AdvancedTiming || channel.TimeSettings.IsLoopingProgressing()) {
        channel.Apply(Target(), value);
    }
}

bool TransformAnimatorUltimate::IsSettingActivated(Targets channel) const {
    return channel == Targets::Position ? Position : channel == Targets::Rotation ? Rotation : Scale;
}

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

void TransformAnimatorUltimate::RunActions(Events event, std::optional<Targets> channel) {
    for (auto action = Actions.rbegin(); action != Actions.rend(); ++action) {
        if (action->Event == event && action->Target == channel.value_or(action->Target) &&
            IsSettingActivated(action->Target)) {
            action->ProcessAction(*GetSceneObject());
        }
    }
}

} // namespace Zelkra
