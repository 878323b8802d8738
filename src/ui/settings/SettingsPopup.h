/*
 * Declares the settings popup, which keeps no copy of the settings: what it shows is read from the
 * services on each Refresh. Initialize has to come first, as it fetches those services and
 * subscribes to the controls. OnStart then fills the popup and sets up the languages, and Init
 * refreshes it for a showing.
 */
#pragma once

#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Dorevi {

class IAppleSignService;
class IFacebookService;
class IFirebaseDBService;
class IPlayerDetails;
class IPlayerSettingsService;
class ISignInService;

/// The options, the name and the account. Every change takes effect at once.
class SettingsPopup final : public Zelkra::BasePopupScreen,
                            public virtual IInitializableContext,
                            public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<SettingsPopup>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    void OnCreditsClick();
    void OnPromoCodeClick();
    void OnExitClick();
    void OnClearProfile();
    void OnSocialSignInClick();
    void OnPlatformSignInClick();

private:
    // Rereads everything, so changes made elsewhere since the last showing appear. The language
    // list is not part of this.
    void Init(const Zelkra::ScreenParams& initParams) override { Refresh(); }

    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);
    void OnUsernameChanged(std::string name);
    void CapFps(bool on);

    void Refresh();
    void RefreshSignInInfo();
    // Meant to be called once, from OnStart, because it adds a subscription.
    void SetupLanguage();
    // Serves both sign-in buttons; they differ only in the provider passed.
    Engine::Task<> DoSignInButtonClick(Engine::Ref<ISignInService> provider);
    Engine::Task<> OnSignInLoggedIn(Engine::Ref<ISignInService> provider, bool loggedIn, std::string userId);

    Engine::Ref<Engine::Toggle> m_SoundTogle;
    Engine::Ref<Engine::Toggle> m_MusicToggle;
    Engine::Ref<Engine::Toggle> m_FpsCapToggle;
    Engine::Ref<Engine::InputField> m_UsernameInput;
    Engine::Ref<Engine::Dropdown> m_LanguageDropdown;
    Engine::Ref<Engine::Text> m_AppVersion;
    Engine::Ref<Engine::Text> m_UserId;
    Engine::Ref<Engine::SceneObject> m_SocialSignInItem;
    Engine::Ref<Engine::Text> m_SocialButtonText;
    Engine::Ref<Engine::SceneObject> m_PlatformSignInItem; ///< Never shown: only the social account is offered.
    Engine::Ref<Engine::Text> m_PlatformButtonText;

    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
    Engine::Ref<IPlayerDetails> m_PlayerDetails;
    Engine::Ref<IFirebaseDBService> m_CloudDbService;
    // Fetched with Get rather than Require, because a build may not install this provider. The
    // same holds for m_PlatformSignIn.
    Engine::Ref<IFacebookService> m_SocialSignIn;
    Engine::Ref<IAppleSignService> m_PlatformSignIn;
};

} // namespace Dorevi
