/*
 * Keeps the player's options on this device and applies them to audio and frame rate. OnStart
 * loads the record and then sends the loaded values through the same setters that the settings
 * screen can call, so the stored and the active state agree. The user name, resetting progress and
 * saving everything are passed on to other services. The language is no part of this record:
 * StoredLanguage keeps it.
 */
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "profile/settings/StoredLanguage.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GameSettings::Describe(Class<GameSettings>& type) {
    type.Field("GameSpeed", &GameSettings::GameSpeed).Field("AutoFight", &GameSettings::AutoFight);
}

void PlayerSettings::Describe(Class<PlayerSettings>& type) {
    type.Field("MusicOff", &PlayerSettings::MusicOff)
        .Field("SoundOff", &PlayerSettings::SoundOff)
        .Field("CappedMode", &PlayerSettings::CappedMode)
        .Field("GDPRAggreed", &PlayerSettings::GDPRAggreed)
        .Field("GameSettings", &PlayerSettings::GameSettings);
}

namespace {

constexpr int CappedFrameRate = 30;
constexpr int FullFrameRate = 60;

/// It outlives every service.
Task<> BeginAnew() {
    // The restart waits until this scene has loaded. As a free function the coroutine holds no
    // pointer to the manager, so it can go on once the manager is gone.
    co_await Scenes::Load("Cleanup").Loaded;
    Application::Restart("Loading");
}

} // namespace

class PlayerSettingsManager final : public MigrationMonoPersistentObject<PlayerSettings>,
                                    public virtual IPlayerSettingsService,
                                    public virtual IInitializableContext,
                                    public virtual IStarteable {
public:
    void Initialize(IDoreviGameContext& context) override {
        InitializePersistence(context);
        m_PlayerDetails = context.ServiceLocator().Require<IPlayerDetails>();
        m_Persistence = context.ServiceLocator().Require<IPersistenceManager>();
        m_ProgressReset = context.ServiceLocator().Require<IProgressReset>();
    }
    void OnStart() override {
        // Load has to come first, because the three setters below read m_Settings.
        Load();
        LoggingConfiguration::GetLogger<PlayerSettingsManager>().Debug("Resolution {0}x{1}", Screen::Width(),
                                                                       Screen::Height());
        // Each setter writes the loaded value back unchanged; what matters here is its effect on
        // the engine. After a failed load the defaults apply: music and sound on, and 60 frames a
        // second.
        MuteMusic(m_Settings.MusicOff);
        MuteSound(m_Settings.SoundOff);
        SetFpsCap(m_Settings.CappedMode);
    }

    PlayerSettings& Settings() override { return m_Settings; }
    // Takes effect at once but does not save, and the same goes for MuteSound and SetFpsCap. The
    // new value is stored with the next save.
    void MuteMusic(bool mute) override {
        m_Settings.MusicOff = mute;
        Audio::SetMusicMuted(mute);
    }
    void MuteSound(bool mute) override {
        m_Settings.SoundOff = mute;
        Audio::SetSoundMuted(mute);
    }
    void SetFpsCap(bool capped) override {
        m_Settings.CappedMode = capped;
        Application::SetFrameCap(capped ? CappedFrameRate : FullFrameRate);
    }
    void ChangeUsername(std::string newUsername) override { m_PlayerDetails->ChangeUsername(std::move(newUsername)); }
    // Only records the speed, without checking its range or applying it to a battle.
    void SetGameSpeed(std::uint8_t speed) override {
        m_Settings.GameSettings.GameSpeed = speed;
        Save();
    }
    void SetGDPRAgree(bool agree) override {
        m_Settings.GDPRAggreed = agree;
        Save();
    }

    void QuitApplication() override { Application::Quit(); }
    void ClearPlayerProfile() override { m_ProgressReset->EraseAllAndBeginAnew(); }
    void RestartGame() override {
        // Everything is saved before the restart begins, since that ends the services holding the
        // data.
        m_Persistence->SaveAll();
        BeginAnew();
    }

    // Gives display names in the order of the language codes. ChangeLanguage accepts these names
    // as well as codes.
    std::vector<std::string> GetSupportedLanguages() const override {
        std::vector<std::string> names;
        for (const std::string& code : Localization::Languages()) {
            names.push_back(Localization::LanguageName(code));
        }
        return names;
    }
    std::string GetCurrentLanguage() const override { return Localization::LanguageName(Localization::Language()); }
    void ChangeLanguage(std::string_view language) override {
        // Remembering and announcing happen only after a successful switch, so an unknown language
        // leaves the stored choice alone and listeners hear nothing. Choosing the current language
        // again can still raise the event.
        if (StoredLanguage::Switch(language)) {
            StoredLanguage::Remember();
            OnLanguageChanged.Raise();
        }
    }

private:
    // Only replaces the record. OnStart applies it after Load, whichever of the three load
    // callbacks ran.
    void OnLoadSuccessful(PlayerSettings settings) override { m_Settings = settings; }
    void OnMigratedLoaded(PlayerSettings settings) override { m_Settings = settings; }
    void OnLoadUnSuccessful() override { m_Settings = {}; }
    std::optional<PlayerSettings> OnSave() override { return m_Settings; }

    PlayerSettings m_Settings;
    Ref<IPlayerDetails> m_PlayerDetails;
    Ref<IPersistenceManager> m_Persistence;
    Ref<IProgressReset> m_ProgressReset;
};
ENGINE_CLASS(PlayerSettingsManager, PersistentKeyComponent);

} // namespace Dorevi
