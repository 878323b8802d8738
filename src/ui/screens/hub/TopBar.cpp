#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/screens/ScreenView.h"
#include "profile/player/IPlayerDetails.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// The player's face, name and level.
class PlayerPanel final : public Component {
public:
    static void Describe(Class<PlayerPanel>& type) {
        type.Required("Face", &PlayerPanel::m_Face)
            .Required("PlayerNameText", &PlayerPanel::m_PlayerNameText)
            .Required("PlayerLevelText", &PlayerPanel::m_PlayerLevelText);
    }

    void Show(const IPlayerDetails& player) {
        m_Face->SetSprite(player.Icon());
        m_PlayerNameText->SetText(player.Username());
        m_PlayerLevelText->SetText(Format("lvl. {0}", player.Level()));
    }

private:
    Ref<Image> m_Face;
    Ref<Text> m_PlayerNameText;
    Ref<Text> m_PlayerLevelText;
};
ENGINE_CLASS(PlayerPanel, Component);

/// What the main screens share along their upper edge. Popups leave it as it is.
class TopBar final : public Component, public virtual IInitializableContext {
public:
    static void Describe(Class<TopBar>& type) {
        type.Field("HideScreens", &TopBar::m_HideScreens)
            .Required("Content", &TopBar::m_Content)
            .Required("PlayerPanel", &TopBar::m_PlayerPanel);
    }

    void Initialize(IDoreviGameContext& context) override {
        const ILocator<IService>& services = context.ServiceLocator();
        m_Player = services.Require<IPlayerDetails>();
        m_Player->OnUsernameChanged.Subscribe(this, [this](const std::string&) { RefreshPlayer(); });
        services.Require<IEventAggregator>()->Register<PlayerHeroChangedEvent>(this, &TopBar::RefreshPlayer);
        services.Require<IScreenManager>()->OnScreenChange.Subscribe(this, &TopBar::ScreenChanged);
    }

private:
    void ScreenChanged(const ScreenChangeArgs& change) {
        if (!change.To->GetAttribute().IsPopup) {
            m_Content->SetActive(!Contains(m_HideScreens, ClassRef(change.To->GetClass())));
            RefreshPlayer();
        }
    }

    void RefreshPlayer() { m_PlayerPanel->Show(*m_Player); }

    std::vector<ClassRef> m_HideScreens;
    Ref<SceneObject> m_Content;
    Ref<PlayerPanel> m_PlayerPanel;
    Ref<IPlayerDetails> m_Player;
};
ENGINE_CLASS(TopBar, Component);

} // namespace Dorevi
