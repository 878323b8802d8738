/*
 * Connects the settings controls to the player's settings, the name, the language and the linked
 * account. Changes made by the player go from a control's event straight to the settings service,
 * while Refresh carries the stored state the other way. The sign-in buttons share one path that
 * logs in and links, or logs out and unlinks, and then redraws. The remaining buttons open further
 * popups, two of which ask before they act.
 */
#include "ui/settings/SettingsPopup.h"

#include "engine/app/Application.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/text/Localization.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "services/cloud/Bookkeeping.h"
#include "services/cloud/IFirebaseDBService.h"
#include "ui/settings/PromoCodePopup.h"
#include "ui/settings/QuitAppPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class CreditsPopup final : public BasePopupScreen {
public:
    static void Describe(Class<CreditsPopup>& type) {
        type.Attach(ViewAttribute{.PrefabPath = "CreditsPopup", .IsPopup = true});
    }
};
ENGINE_CLASS(CreditsPopup, BasePopupScreen);

void SettingsPopup::Describe(Class<SettingsPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "SettingsPopup", .IsPopup = true})
        .Required("SoundTogle", &SettingsPopup::m_SoundTogle)
        .Required("MusicToggle", &SettingsPopup::m_MusicToggle)
        .Required("FpsCapToggle", &SettingsPopup::m_FpsCapToggle)
        .Required("UsernameInput", &SettingsPopup::m_UsernameInput)
        .Required("LanguageDropdown", &SettingsPopup::m_LanguageDropdown)
        .Required("AppVersion", &SettingsPopup::m_AppVersion)
        .Required("UserId", &SettingsPopup::m_UserId)
        .Required("SocialSignInItem", &SettingsPopup::m_SocialSignInItem)
        .Required("SocialButtonText", &SettingsPopup::m_SocialButtonText)
        .Required("PlatformSignInItem", &SettingsPopup::m_PlatformSignInItem)
        .Required("PlatformButtonText", &SettingsPopup::m_PlatformButtonText)
        .Method("OnCreditsClick", &SettingsPopup::OnCreditsClick)
        .Method("OnPromoCodeClick", &SettingsPopup::OnPromoCodeClick)
        .Method("OnExitClick", &SettingsPopup::OnExitClick)
        .Method("OnClearProfile", &SettingsPopup::OnClearProfile)
        .Method("OnSocialSignInClick", &SettingsPopup::OnSocialSignInClick)
        .Method("OnPlatformSignInClick", &SettingsPopup::OnPlatformSignInClick);
}
ENGINE_CLASS(SettingsPopup, BasePopupScreen);

// The control events are subscribed here, before OnStart fills the controls. That filling uses the
// WithoutNotify setters, so it does not come back through these handlers.
void SettingsPopup::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_PlayerSettings = services.Require<IPlayerSettingsService>();
    m_PlayerDetails = services.Require<IPlayerDetails>();
    m_CloudDbService = services.Require<IFirebaseDBService>();
    // A build offers only the providers that it installs.
    m_SocialSignIn = services.Get<IFacebookService>();
    m_PlatformSignIn = services.Get<IAppleSignService>();

    m_SoundTogle->OnValueChanged.Subscribe(this, &SettingsPopup::OnSoundChanged);
    m_MusicToggle->OnValueChanged.Subscribe(this, &SettingsPopup::OnMusicChanged);
    m_UsernameInput->OnValueChanged.Subscribe(this, &SettingsPopup::OnUsernameChanged);
    m_FpsCapToggle->OnValueChanged.Subscribe(this, &SettingsPopup::CapFps);
}

// The toggle says that sound is on while the service takes a mute flag, hence the negation here
// and again in Refresh.
void SettingsPopup::OnSoundChanged(bool on) {
    m_PlayerSettings->MuteSound(!on);
}

void SettingsPopup::OnMusicChanged(bool on) {
    m_PlayerSettings->MuteMusic(!on);
}

void SettingsPopup::OnUsernameChanged(std::string name) {
    m_PlayerSettings->ChangeUsername(std::move(name));
}

void SettingsPopup::CapFps(bool on) {
    m_PlayerSettings->SetFpsCap(on);
}

// SetupLanguage is kept out of Refresh because it subscribes a handler. Refresh runs many times,
// and each extra call would add another subscription to the dropdown.
void SettingsPopup::OnStart() {
    Refresh();
    SetupLanguage();
}

// Shows the stored state without raising change events; otherwise redrawing would write the same
// values back to the service. SoundOff and MusicOff are inverted, so SoundOff = true shows the
// toggle off, whereas CappedMode is shown as it is.
void SettingsPopup::Refresh() {
    const PlayerSettings& settings = m_PlayerSettings->Settings();
    m_SoundTogle->SetOnWithoutNotify(!settings.SoundOff);
    m_MusicToggle->SetOnWithoutNotify(!settings.MusicOff);
    m_FpsCapToggle->SetOnWithoutNotify(settings.CappedMode);
    m_UsernameInput->SetTextWithoutNotify(m_PlayerDetails->Username());
    RefreshSignInInfo();
    m_AppVersion->SetText(Application::Version());
    m_UserId->SetText(Bookkeeping::DataId());
}

// A button reads Logout only if its provider is the linked one and is also logged in. With
// Facebook linked and logged in, the social button gets "Settings/Logout" and the platform button
// "Settings/Login". With Facebook linked but logged out, both get "Settings/Login". The social row
// disappears while Apple is the linked provider.
void SettingsPopup::RefreshSignInInfo() {
    const Ref<ISignInService> linked = m_CloudDbService->GetSignInService();
    const auto termFor = [&](SignInServiceType type) {
        return linked->Type() == type && linked->LoggedIn() ? "Settings/Logout" : "Settings/Login";
    };
    m_SocialButtonText->SetTerm(termFor(SignInServiceType::Facebook));
    m_PlatformButtonText->SetTerm(termFor(SignInServiceType::Apple));
    m_SocialSignInItem->SetActive(linked->Type() != SignInServiceType::Apple);
    m_PlatformSignInItem->SetActive(false);
}

// The options follow the order of the supported languages, so a dropdown index is also an index
// into that list.
void SettingsPopup::SetupLanguage() {
    const std::vector<std::string> languages = m_PlayerSettings->GetSupportedLanguages();
    std::vector<DropdownOption> options;
    for (const std::string& language : languages) {
        options.push_back({.Text = language});
    }
    m_LanguageDropdown->SetOptions(std::move(options));
    // The options have to be in place before one of them is selected. The silent setter avoids a
    // language change just from opening the popup.
    m_LanguageDropdown->SetValueWithoutNotify(IndexOf(languages, m_PlayerSettings->GetCurrentLanguage()));
    // The handler keeps its own copy of the list, because the local one is gone by the time the
    // player picks. An index outside the list makes at() throw.
    m_LanguageDropdown->OnValueChanged.Subscribe(
        this, [this, languages](int index) { m_PlayerSettings->ChangeLanguage(languages.at(index)); });
}

void SettingsPopup::OnCreditsClick() {
    m_ScreenManager->ShowScreen<CreditsPopup>();
}

void SettingsPopup::OnPromoCodeClick() {
    m_ScreenManager->ShowScreen<PromoCodePopup>();
}

// The application quits only from the confirm action. That action runs later and captures this, so
// it is passed through Guarded.
void SettingsPopup::OnExitClick() {
    QuitAppPopup::Ask(*m_ScreenManager, Guarded(this, [this] { m_PlayerSettings->QuitApplication(); }));
}

// Nothing is cleared until the player confirms the warning about lost progress.
void SettingsPopup::OnClearProfile() {
    m_ScreenManager->ShowScreen<GenericDoreviPopup>()
        ->WithParams(GenericPopupType::Confirm, Localization::Get("GenericPopup/GenericPopup_Caption_DeleteProfile"))
        .SetDescription(Localization::Get("Progress/Question_Sure_To_Lost_Progress"))
        .SetConfirmAction(Guarded(this, [this] { m_PlayerSettings->ClearPlayerProfile(); }));
}

void SettingsPopup::OnSocialSignInClick() {
    DoSignInButtonClick(m_SocialSignIn);
}

void SettingsPopup::OnPlatformSignInClick() {
    DoSignInButtonClick(m_PlatformSignIn);
}

// Acts as a switch on the provider's state. When logged out, it starts the login and returns at
// once; the outcome arrives later in OnSignInLoggedIn. When logged in, it logs out, waits for the
// cloud service to unlink, and redraws only then, so the button text reflects the finished change.
Task<> SettingsPopup::DoSignInButtonClick(Ref<ISignInService> provider) {
    if (!provider->LoggedIn()) {
        provider->Login(Guarded(this, [this](Ref<ISignInService> service, bool loggedIn, std::string userId) {
            OnSignInLoggedIn(std::move(service), loggedIn, std::move(userId));
        }));
        co_return;
    }
    provider->Logout();
    co_await m_CloudDbService->UnLinkFromSignInService();
    Refresh();
}

// Links the account only after a successful login, but redraws after a failed one too. The
// provider and the id are taken by value because the coroutine still needs them after its caller
// has returned.
Task<> SettingsPopup::OnSignInLoggedIn(Ref<ISignInService> provider, bool loggedIn, std::string userId) {
    if (loggedIn) {
        co_await m_CloudDbService->LinkWithSignInService(provider, userId);
    }
    Refresh();
}

} // namespace Dorevi
