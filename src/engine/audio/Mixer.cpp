#include "engine/audio/Mixer.h"

#include "engine/Engine.h"
#include "engine/core/LateLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

/// Loaded while the game is already on the screen.
struct MixerLibrary : LateLibrary {
    MixerLibrary() : LateLibrary("libSDL2_mixer-2.0.so.0") {}

    ENGINE_LATE_FUNCTION(Mix_AllocateChannels);
    ENGINE_LATE_FUNCTION(Mix_CloseAudio);
    ENGINE_LATE_FUNCTION(Mix_FadeInMusic);
    ENGINE_LATE_FUNCTION(Mix_FadeOutMusic);
    ENGINE_LATE_FUNCTION(Mix_FadingMusic);
    ENGINE_LATE_FUNCTION(Mix_FreeChunk);
    ENGINE_LATE_FUNCTION(Mix_FreeMusic);
    ENGINE_LATE_FUNCTION(Mix_GetChunk);
    ENGINE_LATE_FUNCTION(Mix_GroupAvailable);
    ENGINE_LATE_FUNCTION(Mix_GroupOldest);
    ENGINE_LATE_FUNCTION(Mix_HaltChannel);
    ENGINE_LATE_FUNCTION(Mix_HaltMusic);
    ENGINE_LATE_FUNCTION(Mix_LoadMUS);
    ENGINE_LATE_FUNCTION(Mix_LoadWAV);
    ENGINE_LATE_FUNCTION(Mix_OpenAudioDevice);
    ENGINE_LATE_FUNCTION(Mix_PauseMusic);
    ENGINE_LATE_FUNCTION(Mix_PlayChannel);
    ENGINE_LATE_FUNCTION(Mix_Playing);
    ENGINE_LATE_FUNCTION(Mix_PlayingMusic);
    ENGINE_LATE_FUNCTION(Mix_ResumeMusic);
    ENGINE_LATE_FUNCTION(Mix_Volume);
    ENGINE_LATE_FUNCTION(Mix_VolumeMusic);
};
constexpr auto Mix = Loaded<MixerLibrary>;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 24;
constexpr int FadeOutMilliseconds = 450;
constexpr int FadeInMilliseconds = 700;
constexpr int AnyChannel = -1;

[[noreturn]] void FailToLoad(const std::filesystem::path& file) {
    throw Error(Format("The sound {0} cannot be played: {1}", file.string(), std::string(SDL_GetError())));
}

/// Silences the error stream while it lives. Sound drivers fill it with their own notes when they find no card.
/// The console is not affected.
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

/// Frees what SDL keeps for the calling thread, such as its last error, when it goes. SDL does so by itself only for
/// the threads that it started, and the device is opened on a worker.
class ThreadNotes {
public:
    ThreadNotes() = default;
    ThreadNotes(const ThreadNotes&) = delete;
    ~ThreadNotes() { SDL_TLSCleanup(); }
};

} // namespace

std::shared_ptr<Mixer> Mixer::Open() {
    const ThreadNotes notes;
    const QuietDrivers quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    // Every clip and track is made in mono, so the mix is too, and the sound system spreads it over the speakers
    // after mixing. Effects are then held as they were made, half of what a stereo mix would hold.
    if (Mix().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix().Mix_AllocateChannels(Channels);
    return std::shared_ptr<Mixer>(new Mixer());
}

Mixer::~Mixer() {
    Mix().Mix_HaltMusic();
    m_Music.reset();
    m_Effects.clear();
    Mix().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayEffect(const std::filesystem::path& file, float volume) {
    Mix_Chunk& effect = Find(file);
    const int idle = Mix().Mix_GroupAvailable(AnyChannel);
    const int channel = idle >= 0 ? idle : Mix().Mix_GroupOldest(AnyChannel);
    Mix().Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix().Mix_PlayChannel(channel, &effect, 0);
    LetOldEffectsGo();
}

Mix_Chunk& Mixer::Find(const std::filesystem::path& file) {
    const auto known = std::ranges::find(m_Effects, file, &Effect::File);
    if (known != m_Effects.end()) {
        m_Effects.splice(m_Effects.begin(), m_Effects, known);
        return *known->Chunk;
    }
    Mix_Chunk* loaded = Mix().Mix_LoadWAV(file.c_str());
    if (!loaded) {
        FailToLoad(file);
    }
    m_Effects.push_front({file, std::shared_ptr<Mix_Chunk>(loaded, Mix().Mix_FreeChunk)});
    m_EffectBytes += loaded->alen;
    return *loaded;
}

bool Mixer::Holds(const std::filesystem::path& file) const {
    return std::ranges::find(m_Effects, file, &Effect::File) != m_Effects.end();
}

void Mixer::LetOldEffectsGo() {
    if (m_EffectBytes <= EffectBudgetBytes) {
        return;
    }
    // Freeing an effect would cut it off where it sounds; the newest, just started, is kept in any case.
    std::vector<const Mix_Chunk*> sounding;
    for (int channel = 0; channel < Channels; ++channel) {
        if (Mix().Mix_Playing(channel)) {
            sounding.push_back(Mix().Mix_GetChunk(channel));
        }
    }
    for (auto effect = std::prev(m_Effects.end()); m_EffectBytes > EffectBudgetBytes && effect != m_Effects.begin();) {
        const auto older = std::prev(effect);
        if (std::ranges::find(sounding, effect->Chunk.get()) == sounding.end()) {
            m_EffectBytes -= effect->Chunk->alen;
            m_Effects.erase(effect);
        }
        effect = older;
    }
}

void Mixer::StopEffects() {
    Mix().Mix_HaltChannel(AnyChannel);
}

void Mixer::PlayMusic(const std::filesystem::path& file, bool repeat) {
    Mix_Music* music = Mix().Mix_LoadMUS(file.c_str());
    if (!music) {
        FailToLoad(file);
    }
    m_Music.reset(music, Mix().Mix_FreeMusic);
    if (Mix().Mix_FadeInMusic(music, repeat ? -1 : 1, FadeInMilliseconds) != 0) {
        FailToLoad(file);
    }
}

void Mixer::FadeOutMusic() {
    if (Mix().Mix_FadingMusic() != MIX_FADING_OUT) {
        Mix().Mix_FadeOutMusic(FadeOutMilliseconds);
    }
}

bool Mixer::IsMusicPlaying() const {
    return Mix().Mix_PlayingMusic() != 0;
}

void Mixer::SetMusicMuted(bool muted) {
    Mix().Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        StopEffects();
        Mix().Mix_PauseMusic();
    } else {
        Mix().Mix_ResumeMusic();
    }
}

} // namespace Engine
