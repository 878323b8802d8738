#pragma once

#include "framework/core/text/TextReference.h"
#include "framework/screens/BasePopupScreen.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class IPlayerSettingsService;

/// Asks for consent to the game's terms. It comes at every start until the player has agreed.
class GDPRPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<GDPRPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    void GDPRClick() { Open(m_GDPRLink); }
    void TermsOfServiceClick() { Open(m_TermsOfServiceLink); }
    void PrivacyPolicyClick() { Open(m_PrivacyPolicyLink); }
    void OkClick();
    /// Goes on to the hub, with nothing stored.
    void Back() override;

private:
    /// A document on the web, or else in the game's own words.
    struct Document {
        static void Describe(Engine::Class<Document>& type);

        std::string Setting; ///< The one that holds its address.
        Zelkra::TextReference Summary;
    };

    void Open(const Document& document);

    Document m_GDPRLink;
    Document m_TermsOfServiceLink;
    Document m_PrivacyPolicyLink;
    Engine::Ref<Engine::Text> m_Message;
    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
};

} // namespace Dorevi
