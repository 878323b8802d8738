#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Field("Clip", &AudioSource::m_Clip)
        .Field("Group", &AudioSource::m_Group)
        .Field("Volume", &AudioSource::m_Volume)
        .Field("PlayOnEnable", &AudioSource::m_PlayOnEnable)
        .Method("PlaySound", &AudioSource::Play)
        .Method("PlayNamed", &AudioSource::PlayNamed)
        .Method("StopSound", &AudioSource::Stop);
}
ENGINE_CLASS(AudioSource, Component);

void AudioSource::Play() {
    m_LastPlayed = m_Clip || m_Group.empty() ? m_Clip : Audio::RandomClipOf(m_Group);
    Audio::Play(m_LastPlayed, m_Volume);
}

void AudioSource::PlayNamed(const std::string& clip) {
    m_LastPlayed = Content::Get<AudioClip>(clip);
    Audio::Play(m_LastPlayed, m_Volume);
}

void AudioSource::Stop() {
    Audio::Stop(m_LastPlayed);
}

void AudioSource::CheckContent(std::vector<std::string>& problems) const {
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
