#pragma once

#include "framework/core/Services.h"
#include "framework/persistence/PersistentObject.h"

namespace Dorevi {

/// How the player last had the battle screen set.
struct GameSettings {
    static void Describe(Engine::Class<GameSettings>& type);

    std::uint8_t GameSpeed = 1; ///< A step of the speed control.
    bool AutoFight = false;
};

struct PlayerSettings {
    static constexpr auto PreferredDestination = Zelkra::PersistentDataDestination::Local;
    static void Describe(Engine::Class<PlayerSettings>& type);

    bool MusicOff = false;
    bool SoundOff = false;
    bool CappedMode = false; ///< 30 frames a second in place of 60.
    bool GDPRAggreed = false;
    Dorevi::GameSettings GameSettings;
};

/// Erases the save, on this device and in the cloud, with all that belongs to it, and begins anew.
class IProgressReset : public virtual Zelkra::IService {
public:
    /// It takes the next frames, and ends every service.
    virtual void EraseAllAndBeginAnew() = 0;
};

/// The player's options on this device, and the ways out of the settings screen.
class IPlayerSettingsService : public virtual Zelkra::IService {
public:
    /// The live record. What is changed through it is stored with the next save.
    virtual PlayerSettings& Settings() = 0;

    virtual void MuteMusic(bool mute) = 0;
    virtual void MuteSound(bool mute) = 0;
    virtual void SetFpsCap(bool capped) = 0;
    /// These three save at once.
    virtual void ChangeUsername(std::string newUsername) = 0;
    virtual void SetGameSpeed(std::uint8_t speed) = 0;
    virtual void SetGDPRAgree(bool agree) = 0;

    virtual void QuitApplication() = 0;
    /// Erases the save and its cloud record, and begins anew. It takes the next frames, and ends every service.
    virtual void ClearPlayerProfile() = 0;
    /// The same without erasing anything.
    virtual void RestartGame() = 0;

    /// Languages go by what they call themselves, as "Deutsch".
    virtual std::vector<std::string> GetSupportedLanguages() const = 0;
    virtual std::string GetCurrentLanguage() const = 0;
    /// Also takes a code, with or without a region. Does nothing for a language that the game lacks.
    virtual void ChangeLanguage(std::string_view language) = 0;

    Engine::Event<> OnLanguageChanged;
};

} // namespace Dorevi
