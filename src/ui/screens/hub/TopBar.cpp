/*
 * Keeps the bar's player panel and visibility in step with the game. Once Initialize has
 * subscribed, a new username, a new hero and each change to a full screen lead to RefreshPlayer,
 * which hands the current player details to the panel. A screen change also shows or hides the
 * content.
 */
#include "framework/screens/ScreenView.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/league/PlayerPanels.h"
#include "ui/settings/SettingsPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// What the main screens share along their upper edge. Popups leave it as it is.
class TopBar final : public Component, public virtual IInitializableContext {
public:
    static void Describe(Class<TopBar>& type) {
        type.Field("HideScreens", &TopBar::m_HideScreens)
            .Required("Content", &TopBar::m_Content)
            .Required("PlayerPanel", &TopBar::m_PlayerPanel)
            .Method("SettingsClick", &TopBar::SettingsClick);
    }

    // m_Player is set before anything subscribes, since RefreshPlayer dereferences it without a
    // check.
    void Initialize(IDoreviGameContext& context) override {
        const ILocator<IService>& services = context.ServiceLocator();
        m_Player = services.Require<IPlayerDetails>();
        m_Player->OnUsernameChanged.Subscribe(this, [this](const std::string&) { RefreshPlayer(); });
        services.Require<IEventAggregator>()->Register<PlayerHeroChangedEvent>(this, &TopBar::RefreshPlayer);
        m_ScreenManager = services.Require<IScreenManager>();
        m_ScreenManager->OnScreenChange.Subscribe(this, &TopBar::ScreenChanged);
    }

    void SettingsClick() { m_ScreenManager->ShowScreen<SettingsPopup>(); }

private:
    void ScreenChanged(const ScreenChangeArgs& change) {
        if (!change.To->GetAttribute().IsPopup) {
            // Matches the exact class, so a subclass of a listed screen keeps the bar. An empty
            // list never hides it.
            m_Content->SetActive(!Contains(m_HideScreens, ClassRef(change.To->GetClass())));
            RefreshPlayer();
        }
    }

    void RefreshPlayer() { m_PlayerPanel->SetPlayerDetails(*m_Player); }

    std::vector<ClassRef> m_HideScreens;
    Ref<SceneObject> m_Content;
    Ref<PlayerPanel> m_PlayerPanel;
    Ref<IPlayerDetails> m_Player;
    Ref<IScreenManager> m_ScreenManager;
};
ENGINE_CLASS(TopBar, Component);

} // namespace Dorevi
