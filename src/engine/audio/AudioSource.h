#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Plays a clip, or a random one of a group, when its object is switched on or when it is asked to.
class AudioSource final : public Component {
public:
    static void Describe(Class<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return m_Clip; }
    void SetClip(Ref<AudioClip> clip) { m_Clip = std::move(clip); }

    /// The sound plays to its end, even if the object goes.
    void Play();
    /// Plays the clip of that name in place of its own; for animation events.
    void PlayNamed(const std::string& clip);

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void WhenEnabled() override;

    Ref<AudioClip> m_Clip;
    std::string m_Group; ///< Used where there is no clip.
    float m_Volume = 1;
    bool m_PlayOnEnable = false;
};

} // namespace Engine
