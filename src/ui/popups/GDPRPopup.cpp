/*
 * Asks for the player's consent and offers the legal documents to read. Each document names a
 * setting that holds its address, and Open falls back to a summary in the popup. OkClick stores
 * the consent and closes, and closing leads on to the BattleScreen.
 */
#include "ui/popups/GDPRPopup.h"

#include "engine/canvas/Text.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GDPRPopup::Document::Describe(Class<Document>& type) {
    type.Required("Setting", &Document::Setting).Field("Summary", &Document::Summary);
}

void GDPRPopup::Describe(Class<GDPRPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "GDPRPopup", .IsPopup = true})
        .Field("GDPRLink", &GDPRPopup::m_GDPRLink)
        .Field("TermsOfServiceLink", &GDPRPopup::m_TermsOfServiceLink)
        .Field("PrivacyPolicyLink", &GDPRPopup::m_PrivacyPolicyLink)
        .Required("Message", &GDPRPopup::m_Message)
        .Method("GDPRClick", &GDPRPopup::GDPRClick)
        .Method("TermsOfServiceClick", &GDPRPopup::TermsOfServiceClick)
        .Method("PrivacyPolicyClick", &GDPRPopup::PrivacyPolicyClick)
        .Method("OkClick", &GDPRPopup::OkClick);
}
ENGINE_CLASS(GDPRPopup, BasePopupScreen);

void GDPRPopup::Initialize(IDoreviGameContext& context) {
    m_PlayerSettings = context.ServiceLocator().Require<IPlayerSettingsService>();
}

void GDPRPopup::Open(const Document& document) {
    const std::string address = Platform::Settings::Get().Text(document.Setting);
    // An empty address is not passed to Open. If it is empty or cannot be opened, the summary
    // replaces the message, so the player still gets something to read.
    if (address.empty() || !Platform::Links::Get().Open(address)) {
        m_Message->SetText(document.Summary.Value());
    }
}

void GDPRPopup::OkClick() {
    // Stored before Back, which already shows the next screen.
    m_PlayerSettings->SetGDPRAgree(true);
    Back();
}

void GDPRPopup::Back() {
    // The popup is closed first, so that the BattleScreen is not opened beneath it.
    BasePopupScreen::Back();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

} // namespace Dorevi
