#pragma once

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace Engine {

/// The sound device: many effects at once, held in memory, and one track of music, streamed.
class Mixer {
public:
    /// None if there is no device. May be called on any thread.
    static std::shared_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    void PlayEffect(const std::filesystem::path& file, float volume);
    void StopEffects();

    /// Fades a track in. Call it only while no music plays.
    void PlayMusic(const std::filesystem::path& file, bool repeat);
    void FadeOutMusic();
    /// Also true while it fades out.
    bool IsMusicPlaying() const;
    void SetMusicMuted(bool muted);

    void SetPaused(bool paused);

private:
    Mixer() = default;

    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> m_Effects;
    std::shared_ptr<void> m_Music; ///< Only kept alive; the type cannot be declared ahead.
};

} // namespace Engine
