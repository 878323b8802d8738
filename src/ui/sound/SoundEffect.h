#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// Plays a random sound of a list when its object is enabled or disabled, or its button is tapped. An entry names a
/// clip, as "sounds/open", or a group, as "hit<Group>".
class SoundEffect : public Engine::Component {
public:
    static void Describe(Engine::Class<SoundEffect>& type);

    /// One of each list.
    void Play();
    void PlayOnEnable() { PlayOneOf(m_OnEnableSounds); }
    void PlayOnDisable() { PlayOneOf(m_OnDisableSounds); }
    void EventSound() { PlayOneOf(m_OnEventSounds); }

    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    using Names = std::vector<std::string>;

    void PlayOneOf(const Names& names) const;

    Names m_OnEventSounds;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Names m_OnEnableSounds;
    Names m_OnDisableSounds;
    bool m_UseCustomVolume = false;
    float m_Volume = 1;
};

} // namespace Dorevi
