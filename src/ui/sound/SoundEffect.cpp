/*
 * Plays one sound from a list when the object is switched on or off, or when its button is
 * clicked. Each way in ends in PlayOneOf, which draws a name and resolves it through GroupOf to a
 * clip or to a random clip of a group. CheckContent tells names apart by the same rule, so its
 * report matches what playing would look for.
 */
#include "ui/sound/SoundEffect.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/Services.h"

using namespace Engine;

namespace Dorevi {
namespace {

/// None for the name of a clip.
std::optional<std::string> GroupOf(std::string name) {
    constexpr std::string_view Marker = "<Group>";
    const std::size_t at = name.find(Marker);
    // The marker is cut out, so "hit<Group>" gives "hit". The name is taken by value, which leaves
    // the caller's list unchanged.
    return at == name.npos ? std::nullopt : std::optional(name.erase(at, Marker.size()));
}

/// Start-up switches every view on and off once, which nobody should hear.
bool IsStartingUp() {
    const auto context = IDoreviGameContext::Instance();
    // With no game context at all the answer is false, and sounds are played.
    return context && !context->GameRunning();
}

} // namespace

void SoundEffect::Describe(Class<SoundEffect>& type) {
    type.Field("OnEnableSounds", &SoundEffect::m_OnEnableSounds)
        .Field("OnDisableSounds", &SoundEffect::m_OnDisableSounds)
        .Field("OnEventSounds", &SoundEffect::m_OnEventSounds)
        .Field("UseCustomVolume", &SoundEffect::m_UseCustomVolume)
        .Field("Volume", &SoundEffect::m_Volume)
        .Method("Play", &SoundEffect::Play)
        .Method("PlayOnEnable", &SoundEffect::PlayOnEnable)
        .Method("PlayOnDisable", &SoundEffect::PlayOnDisable)
        .Method("EventSound", &SoundEffect::EventSound);
}
ENGINE_CLASS(SoundEffect, Component);

void SoundEffect::Play() {
    EventSound();
    PlayOnEnable();
    PlayOnDisable();
}

void SoundEffect::CheckContent(std::vector<std::string>& problems) const {
    for (const Names* names : {&m_OnEnableSounds, &m_OnDisableSounds, &m_OnEventSounds}) {
        for (const std::string& name : *names) {
            const auto group = GroupOf(name);
            // An empty name is allowed, since PlayOneOf treats it as silence.
            if (!name.empty() && !(group ? Audio::HasGroup(*group) : bool(Content::Find<AudioClip>(name)))) {
                problems.push_back(Format("there is no sound {0}", name));
            }
        }
    }
}

void SoundEffect::WhenStarted() {
    // Without a button the event list is played only when EventSound or Play is called.
    if (const auto button = GetComponent<Button>()) {
        button->OnClick.Subscribe(this, &SoundEffect::EventSound);
    }
}

void SoundEffect::WhenEnabled() {
    if (!IsStartingUp()) {
        PlayOnEnable();
    }
}

void SoundEffect::WhenDisabled() {
    if (!IsStartingUp()) {
        PlayOnDisable();
    }
}

void SoundEffect::PlayOneOf(const Names& names) const {
    // An empty list and an empty entry both end as an empty name, which plays nothing. An entry ""
    // beside "sounds/open" thus makes the sound come only some of the time.
    const std::string name = names.empty() ? "" : names[Random::Cosmetic().Range(0, CountOf(names))];
    if (!name.empty()) {
        const auto group = GroupOf(name);
        // m_Volume counts only together with m_UseCustomVolume; otherwise the volume is 1.
        Audio::Play(group ? Audio::RandomClipOf(*group) : Content::Get<AudioClip>(name),
                    m_UseCustomVolume ? m_Volume : 1);
    }
}

} // namespace Dorevi
