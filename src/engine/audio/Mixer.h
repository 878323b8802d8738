#pragma once

#include <filesystem>
#include <list>
#include <memory>

struct Mix_Chunk;

namespace Engine {

/// The sound device: many effects at once, held in memory, and one track of music, streamed. Effects are read when
/// first played and kept up to a budget; beyond it, those played longest ago go, unless they are sounding.
class Mixer {
public:
    /// None if there is no device. May be called on any thread.
    static std::shared_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    void PlayEffect(const std::filesystem::path& file, float volume);
    void StopEffects();
    /// What the effects held may take together, unless more of them sound at once.
    static constexpr size_t EffectBudgetBytes = size_t{3} << 19;
    /// The bytes of the effects held.
    size_t EffectBytes() const { return m_EffectBytes; }
    bool Holds(const std::filesystem::path& file) const;

    /// Fades a track in. Call it only while no music plays.
    void PlayMusic(const std::filesystem::path& file, bool repeat);
    void FadeOutMusic();
    /// Also true while it fades out.
    bool IsMusicPlaying() const;
    void SetMusicMuted(bool muted);

    void SetPaused(bool paused);

private:
    struct Effect {
        std::filesystem::path File;
        std::shared_ptr<Mix_Chunk> Chunk;
    };

    Mixer() = default;
    Mix_Chunk& Find(const std::filesystem::path& file);
    void LetOldEffectsGo();

    std::list<Effect> m_Effects; ///< The last played first.
    size_t m_EffectBytes = 0;
    std::shared_ptr<void> m_Music; ///< Only kept alive; the type cannot be declared ahead.
};

} // namespace Engine
