#include "engine/audio/Mixer.h"

#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 24;
constexpr int FadeOutMilliseconds = 450;
constexpr int FadeInMilliseconds = 700;
constexpr int AnyChannel = -1;

[[noreturn]] void FailToLoad(const std::filesystem::path& file) {
    throw Error(Format("The sound {0} cannot be played: {1}", file.string(), std::string(Mix_GetError())));
}

/// Silences the error stream while it lives. Sound drivers fill it with their own notes when they find no card.
class QuietDrivers {
public:
    QuietDrivers() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }

private:
    int m_Original = dup(STDERR_FILENO);
};

} // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    const QuietDrivers quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<Mixer>(new Mixer());
}

Mixer::~Mixer() {
    Mix_HaltMusic();
    m_Music.reset();
    m_Effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayEffect(const std::filesystem::path& file, float volume) {
    std::shared_ptr<Mix_Chunk>& effect = m_Effects[file];
    if (!effect) {
        Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
        if (!loaded) {
            FailToLoad(file);
        }
        effect.reset(loaded, Mix_FreeChunk);
    }
    const int idle = Mix_GroupAvailable(AnyChannel);
    const int channel = idle >= 0 ? idle : Mix_GroupOldest(AnyChannel);
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, effect.get(), 0);
}

void Mixer::StopEffect(const std::filesystem::path& file) {
    m_Effects.erase(file); // Freeing a chunk halts the channels that play it.
}

void Mixer::StopEffects() {
    Mix_HaltChannel(AnyChannel);
}

void Mixer::PlayMusic(const std::filesystem::path& file, bool repeat) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        FailToLoad(file);
    }
    m_Music.reset(music, Mix_FreeMusic);
    if (Mix_FadeInMusic(music, repeat ? -1 : 1, FadeInMilliseconds) != 0) {
        FailToLoad(file);
    }
}

void Mixer::FadeOutMusic() {
    if (Mix_FadingMusic() != MIX_FADING_OUT) {
        Mix_FadeOutMusic(FadeOutMilliseconds);
    }
}

bool Mixer::IsMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void Mixer::SetMusicMuted(bool muted) {
    Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        StopEffects();
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

} // namespace Engine
