#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {
class ClipPlayer;
}

namespace Zelkra {

/// Plays one of a list of clips on its object, through a `ClipPlayer` that it adds for as long as the clip plays.
class AnimationBasic final : public Engine::Component {
public:
    /// The clip that plays when it is enabled.
    enum class AutoPlayIndex { Random, RandomOnce, Index, IndexOnce, None };
    /// Where a play starts.
    enum class StartTime { Random, RandomOnce, FromStart, FromStartOnce };

    static void Describe(Engine::Class<AnimationBasic>& type);

    Engine::Event<> SIGNAL_ANIMATION_COMPLETED;

    const std::vector<Engine::Ref<Engine::AnimationClip>>& Animations() const { return m_Animations; }

    /// A clip begins in the next frame. One that is playing already only gets its start time again, unless forced.
    void PlayAnimation(Engine::Ref<Engine::AnimationClip> clip, bool forcePlay = false);
    /// Does nothing for an index that has no clip.
    void PlayOnIndex(int index, bool forcePlay = false);
    void PlayOnIndex() { PlayOnIndex(m_StartIndex); }
    void PlayOnIndexForce() { PlayOnIndex(m_StartIndex, true); }

    /// Jumps to the frame on which the clip would end.
    void StopCurrentAnimation();
    void PauseCurrentAnimation();
    void ContinueCurrentAnimation();
    /// Lets the `Once` modes act again.
    void ResetOnceSetttings() { m_Used = {}; }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    struct UsedModes {
        bool Index = false, RandomIndex = false, FromStart = false, RandomStart = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override { PauseCurrentAnimation(); }
    void WhenDestroyed() override { RemovePlayer(); }
    void EveryFrame() override;

    void PlayOnIndexByType();
    void SetStartTime();
    /// Plays the present clip once more, from that share of its length.
    void PlayOutFrom(float share);
    void StartAnimation();
    void EndAnimation();
    void RemovePlayer();

    std::vector<Engine::Ref<Engine::AnimationClip>> m_Animations;
    bool m_OnComepleteAnimationDefault = false;              ///< Whether a clip ends on its first frame.
    Engine::WrapMode m_WrapMode = Engine::WrapMode::Default; ///< With any other, a clip completes only when stopped.
    AutoPlayIndex m_AutoPlayIntex = AutoPlayIndex::None;
    int m_StartIndex = 0;
    StartTime m_StartTimeMode = StartTime::FromStartOnce;

    Engine::Ref<Engine::ClipPlayer> m_Animation;
    Engine::Ref<Engine::AnimationClip> m_SetDelayAnimationClip; ///< Begins in the next frame.
    bool m_DestoryLast = false;                                 ///< Whether the player goes when the clip next starts.
    bool m_Stop = false;
    UsedModes m_Used;
};
ENGINE_ENUM(AnimationBasic::AutoPlayIndex, Random, RandomOnce, Index, IndexOnce, None);
ENGINE_ENUM(AnimationBasic::StartTime, Random, RandomOnce, FromStart, FromStartOnce);

} // namespace Zelkra
