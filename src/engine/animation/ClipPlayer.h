#pragma once

#include "engine/animation/Playhead.h"

namespace Engine {

class Pose;

/// Plays one clip at a time on its object. The fields keep what the clip last gave them. Without a picture it gives
/// them nothing, and they stay as they were.
class ClipPlayer final : public Component {
public:
    static void Describe(Class<ClipPlayer>& type);

    /// In the first frame in which the clip plays, and again at each repeat.
    Event<> OnStarted;
    /// Each time the clip reaches its end, with its last frame showing unless it repeats.
    DataEvent<> OnEnded;

    const Ref<AnimationClip>& Clip() const { return m_Clip; }
    /// Stops, and rewinds.
    void SetClip(Ref<AnimationClip> clip);
    /// Takes the place of the clip's own mode, from the next `Play` on.
    void SetWrap(WrapMode wrap) { m_Wrap = wrap; }
    float Speed() const { return m_Speed; }
    /// 0 pauses.
    void SetSpeed(float speed) { m_Speed = speed; }

    /// Plays from the start, and shows the first frame at once.
    void Play();
    void PlayClip(Ref<AnimationClip> clip);
    /// Plays on from where it is.
    void Resume() { m_Playing = static_cast<bool>(m_Clip); }
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }

    /// Seconds since the start, through all repeats.
    float Time() const { return m_Playhead.Elapsed(); }
    /// Shows that moment at once, without the events on the way.
    void SetTime(float seconds);
    /// The same in lengths of the clip.
    void SetNormalizedTime(float share) { SetTime(m_Clip ? share * m_Clip->Length() : 0); }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenEnabled() override;
    void AfterEveryFrame() override;
    void Show();

    Ref<AnimationClip> m_Clip;
    WrapMode m_Wrap = WrapMode::Default;
    float m_Speed = 1;
    bool m_PlayOnEnable = false;
    bool m_RealTime = false; ///< Whether it ignores the time scale.

    Playhead m_Playhead;
    std::shared_ptr<Pose> m_Pose;
    bool m_Playing = false;
    bool m_AtStart = false; ///< Whether `OnStarted` is due.
};

} // namespace Engine
