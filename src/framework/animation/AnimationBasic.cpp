/*
 * Plays one clip at a time: a request is queued, and EveryFrame adds a ClipPlayer for it once the
 * object has none. The start and end events of that player come back to StartAnimation and
 * EndAnimation, which decide when RemovePlayer takes it away. m_Stop and m_DestoryLast carry that
 * decision from one call to the next. Disabling pauses the player, and enabling resumes it before
 * a clip is chosen automatically.
 */
#include "framework/animation/AnimationBasic.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Pose.h"

using namespace Engine;

namespace Zelkra {

void AnimationBasic::Describe(Class<AnimationBasic>& type) {
    // The cast picks the PlayOnIndex without arguments, since the name is overloaded.
    type.Field("Animations", &AnimationBasic::m_Animations)
        .Field("OnComepleteAnimationDefault", &AnimationBasic::m_OnComepleteAnimationDefault)
        .Field("WrapMode", &AnimationBasic::m_WrapMode)
        .Field("AutoPlayIntex", &AnimationBasic::m_AutoPlayIntex)
        .Field("StartIndex", &AnimationBasic::m_StartIndex)
        .Field("StartTimeMode", &AnimationBasic::m_StartTimeMode)
        .Method("PlayOnIndex", static_cast<void (AnimationBasic::*)()>(&AnimationBasic::PlayOnIndex))
        .Method("PlayOnIndexForce", &AnimationBasic::PlayOnIndexForce)
        .Method("StopCurrentAnimation", &AnimationBasic::StopCurrentAnimation);
}
ENGINE_CLASS(AnimationBasic, Component);

void AnimationBasic::CheckContent(std::vector<std::string>& problems) const {
    // EveryFrame holds a queued clip back while the object has a ClipPlayer, so one placed by hand
    // would keep the clips from starting.
    if (GetComponent<ClipPlayer>()) {
        problems.emplace_back("An AnimationBasic adds its own ClipPlayer; remove the one on its object.");
    }
    for (const Ref<AnimationClip>& clip : m_Animations) {
        Pose::Check(*GetTransform(), *clip, problems);
    }
}

void AnimationBasic::PlayAnimation(Ref<AnimationClip> clip, bool forcePlay) {
    // Calls off a removal that waits for the next start event, so the same clip can keep its
    // player.
    m_DestoryLast = false;
    if (m_Animation && m_Animation->Clip() == clip && !forcePlay && !m_Stop) {
        SetStartTime();
    } else {
        RemovePlayer();
        // A further call before the clip begins replaces it, so the last request wins.
        m_SetDelayAnimationClip = std::move(clip);
    }
}

void AnimationBasic::PlayOnIndex(int index, bool forcePlay) {
    if (index >= 0 && index < std::ssize(m_Animations)) {
        PlayAnimation(m_Animations[index], forcePlay);
    }
}

void AnimationBasic::StopCurrentAnimation() {
    if (m_Animation) {
        m_DestoryLast = false;
        // Lets EndAnimation accept the end under any wrap mode, and keeps PlayAnimation from
        // reusing this player for the same clip.
        m_Stop = true;
        PlayOutFrom(m_OnComepleteAnimationDefault ? 0 : 1);
    }
}

void AnimationBasic::PauseCurrentAnimation() {
    if (m_Animation) {
        m_Animation->SetSpeed(0);
    }
}

void AnimationBasic::ContinueCurrentAnimation() {
    if (m_Animation) {
        m_Animation->SetSpeed(1);
        m_Animation->Resume();
    }
}

void AnimationBasic::WhenEnabled() {
    ContinueCurrentAnimation();
    PlayOnIndexByType();
    // The choice above may have removed the player to queue another clip, and SetStartTime needs
    // one.
    if (m_Animation) {
        SetStartTime();
    }
}

void AnimationBasic::EveryFrame() {
    if (!m_SetDelayAnimationClip || GetComponent<ClipPlayer>()) {
        return;
    }
    m_Animation = GetSceneObject()->AddComponent<ClipPlayer>();
    m_Animation->OnStarted.Subscribe(this, &AnimationBasic::StartAnimation);
    m_Animation->OnEnded.Subscribe(this, &AnimationBasic::EndAnimation);
    // Default plays like Once, but EndAnimation reads m_WrapMode itself: after an explicit Once it
    // ignores the end and leaves the player in place.
    m_Animation->SetWrap(m_WrapMode == WrapMode::Default ? WrapMode::Once : m_WrapMode);
    m_Animation->PlayClip(std::exchange(m_SetDelayAnimationClip, nullptr));
    SetStartTime();
}

void AnimationBasic::PlayOnIndexByType() {
    using enum AutoPlayIndex;
    const AutoPlayIndex mode = m_AutoPlayIntex;
    // The flag is used up only in its own mode, even if no clip fits the index. PlayOnIndex tests
    // the bounds, so an empty list plays nothing.
    if (mode == Random || (mode == RandomOnce && !std::exchange(m_Used.RandomIndex, true))) {
        PlayOnIndex(Engine::Random::Cosmetic().Range(0, static_cast<int>(m_Animations.size())));
    } else if (mode == Index || (mode == IndexOnce && !std::exchange(m_Used.Index, true))) {
        PlayOnIndex();
    }
}

void AnimationBasic::SetStartTime() {
    using enum StartTime;
    const StartTime mode = m_StartTimeMode;
    if (mode == Random || (mode == RandomOnce && !std::exchange(m_Used.RandomStart, true))) {
        m_Animation->SetNormalizedTime(Engine::Random::Cosmetic().Range(0.0f, 1.0f));
    } else if (mode == FromStart || (mode == FromStartOnce && !std::exchange(m_Used.FromStart, true))) {
        m_Animation->SetTime(0);
    }
}

void AnimationBasic::PlayOutFrom(float share) {
    m_Animation->SetWrap(WrapMode::Once);
    m_Animation->Play();
    m_Animation->SetNormalizedTime(share);
}

void AnimationBasic::StartAnimation() {
    if (m_DestoryLast || m_Stop) {
        RemovePlayer();
    }
}

void AnimationBasic::EndAnimation() {
    if (m_WrapMode != WrapMode::Default && !m_Stop) {
        return;
    }
    if (m_OnComepleteAnimationDefault && !m_Stop) {
        PlayOutFrom(0);
        // The next start event removes the player through StartAnimation, which does not raise the
        // completion signal.
        m_DestoryLast = true;
    } else {
        RemovePlayer();
    }
    SIGNAL_ANIMATION_COMPLETED.Raise();
}

void AnimationBasic::RemovePlayer() {
    m_DestoryLast = m_Stop = false;
    // The field is emptied before Stop, so a nested call finds no player and does nothing.
    if (const Ref<ClipPlayer> player = std::exchange(m_Animation, nullptr)) {
        player->Stop();
        player->DestroyComponent();
    }
}

} // namespace Zelkra
