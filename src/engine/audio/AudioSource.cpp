/*
 * Lets content play sounds through `Audio`, at the volume set on the component, from its fields or
 * by a method call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Field("Clip", &AudioSource::m_Clip)
        .Field("Group", &AudioSource::m_Group)
        .Field("Volume", &AudioSource::m_Volume)
        .Field("PlayOnEnable", &AudioSource::m_PlayOnEnable)
        .Method("PlaySound", &AudioSource::Play)
        .Method("PlayNamed", &AudioSource::PlayNamed);
}
ENGINE_CLASS(AudioSource, Component);

void AudioSource::Play() {
    // A clip wins over a group, and the random choice is made anew for every call. With neither,
    // the empty clip is passed on, which plays nothing.
    Audio::Play(m_Clip || m_Group.empty() ? m_Clip : Audio::RandomClipOf(m_Group), m_Volume);
}

void AudioSource::PlayNamed(const std::string& clip) {
    Audio::Play(Content::Get<AudioClip>(clip), m_Volume);
}

void AudioSource::CheckContent(std::vector<std::string>& problems) const {
    // Having no group is no problem; only a name that the index lacks is reported.
    if (!m_Group.empty() && !Audio::HasGroup(m_Group)) {
        problems.push_back(Format("content/sounds/ has no group \"{0}\".", m_Group));
    }
}

void AudioSource::WhenEnabled() {
    if (m_PlayOnEnable) {
        Play();
    }
}

} // namespace Engine
