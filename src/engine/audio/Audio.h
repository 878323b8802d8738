#pragma once

#include "engine/audio/AudioClip.h"

/// Sound effects and music; docs/art.md lists them. Until a device is open, and where there is none, all of this works
/// in silence. Volumes run from 0 to 1, on top of the level that each clip was made with.
namespace Engine::Audio {

/// Starts real output, if this computer has any. Drivers take their time, and the game runs on silently meanwhile.
Task<> OpenDevice();

/// Plays a sound effect once; an empty clip is silence. Starting a clip several times in one frame sounds as once.
void Play(const Ref<AudioClip>& clip, float volume = 1);
/// The same by name. Throws if there is no such clip.
void Play(std::string_view clip, float volume = 1);

bool HasGroup(std::string_view group);
/// Throws if there is no such group.
Ref<AudioClip> RandomClipOf(std::string_view group);

bool HasMusic(std::string_view list);
/// Fades over to a list of tracks, which then repeats. The list that is playing plays on. Throws if there is none such.
void PlayMusic(std::string_view list);
/// The name of the list; empty for none.
std::string CurrentMusic();

bool IsSoundMuted();
void SetSoundMuted(bool muted);
bool IsMusicMuted();
void SetMusicMuted(bool muted);

/// Tells of each sound effect that starts unmuted, with its volume, whether or not there is a device.
Event<Ref<AudioClip>, float>& OnPlayed();

} // namespace Engine::Audio
