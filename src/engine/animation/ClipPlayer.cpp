#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Pose.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Runtime.h"

namespace Engine {

void ClipPlayer::Describe(Class<ClipPlayer>& type) {
    type.Field("Clip", &ClipPlayer::m_Clip)
        .Field("Wrap", &ClipPlayer::m_Wrap)
        .Field("Speed", &ClipPlayer::m_Speed)
        .Field("PlayOnEnable", &ClipPlayer::m_PlayOnEnable)
        .Field("RealTime", &ClipPlayer::m_RealTime)
        .Field("OnEnded", &ClipPlayer::OnEnded)
        .Method("Play", &ClipPlayer::Play)
        .Method("PlayClip", &ClipPlayer::PlayClip)
        .Method("Stop", &ClipPlayer::Stop);
}
ENGINE_CLASS(ClipPlayer, Component);

void ClipPlayer::SetClip(Ref<AnimationClip> clip) {
    m_Clip = std::move(clip);
    m_Playhead = Playhead(m_Clip, m_Wrap);
    m_Pose = nullptr;
    m_Playing = false;
}

void ClipPlayer::Play() {
    m_Playhead = Playhead(m_Clip, m_Wrap);
    Resume();
    SetTime(0);
}

void ClipPlayer::PlayClip(Ref<AnimationClip> clip) {
    SetClip(std::move(clip));
    Play();
}

void ClipPlayer::SetTime(float seconds) {
    if (m_Playhead.Clip() != m_Clip) {
        m_Playhead = Playhead(m_Clip, m_Wrap);
    }
    m_Playhead.Seek(seconds);
    m_AtStart = seconds <= 0;
    Show();
}

void ClipPlayer::CheckContent(std::vector<std::string>& problems) const {
    if (m_Clip) {
        Pose::Check(*GetTransform(), *m_Clip, problems);
    }
}

void ClipPlayer::WhenEnabled() {
    if (m_PlayOnEnable) {
        Play();
    }
}

void ClipPlayer::AfterEveryFrame() {
    if (m_Playing && std::exchange(m_AtStart, false)) {
        OnStarted.Raise();
    }
    if (!m_Playing) {
        return;
    }
    const float before = m_Playhead.Progress();
    // A clip that plays once is followed by the player; one that repeats is ambient.
    if (before < 1 && m_Speed > 0 &&
        (m_Playhead.Wrap() == WrapMode::Once || m_Playhead.Wrap() == WrapMode::ClampForever)) {
        PostponeRest();
    }
    const auto events = m_Playhead.Advance(m_Speed * (m_RealTime ? Time::UnscaledDelta() : Time::Delta()));
    const float after = m_Playhead.Progress();
    Show();

    // Its own state is settled before anyone is called, so that a handler may play another clip.
    bool ended = std::floor(after) > std::floor(before);
    if (m_Playhead.Wrap() == WrapMode::Once) {
        ended = after >= 1;
        m_Playing = !ended;
    } else if (m_Playhead.Wrap() == WrapMode::ClampForever) {
        ended = before < 1 && after >= 1;
    } else {
        m_AtStart = ended;
    }
    for (const AnimationEvent& event : events) {
        SendAnimationEvent(*GetSceneObject(), event);
    }
    if (ended) {
        OnEnded.Raise();
    }
}

void ClipPlayer::Show() {
    // Without a picture nobody sees the fields that a clip moves; its time, events and ends are what count.
    if (Runtime::Current().Options().Headless) {
        return;
    }
    if (!m_Pose) {
        m_Pose = std::make_shared<Pose>(GetTransform());
    }
    // A field may switch on something that plays another clip here, so the pose is held until it is done.
    std::shared_ptr(m_Pose)->Show(m_Clip, m_Playhead.ClipTime());
}

} // namespace Engine
