#pragma once

#include "framework/core/Services.h"
#include "framework/screens/ScreenView.h"
#include "profile/army/CardUnitStack.h"
#include "ui/NavigationEvents.h"
#include "ui/cards/views/Elements.h"

namespace Engine {
class ScrollView;
}
namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

class CardArmyPanel;
class DoreviPanel;
class FightDetailNavigationPanel;
class IOpponentGeneratorService;
class IPlayerArmy;
class IPlayerDorevi;
class SpellsPanel;

/// The tabs of the army, the spells and the heroes, in one scrolling list.
class CardManagmentScreen final : public Zelkra::ScreenView,
                                  public virtual IInitializableContext,
                                  public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<CardManagmentScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    CardManagmentScreen& WithNavigation(NavigationTab tab);
    /// To the hub.
    void Back() override;

    /// The current hero's army, for gold.
    void HealAllClick();
    /// One stack. If the gold falls short, it opens the shop.
    void UnitHealClick(ArmyStackCard card);
    /// A practice fight against an opponent of the player's arena, which leads back here.
    void PracticeClick();

    const Engine::Ref<CardArmyPanel>& ArmyPanel() const { return m_ArmyPanel; }
    const Engine::Ref<Dorevi::SpellsPanel>& SpellsPanel() const { return m_SpellsPanel; }
    const Engine::Ref<Dorevi::DoreviPanel>& DoreviPanel() const { return m_DoreviPanel; }
    const Engine::Ref<FightDetailNavigationPanel>& CardNavigation() const { return m_CardNavigation; }
    const Engine::Ref<Engine::ScrollView>& Scroller() const { return m_Scroller; }

    Engine::Event<> OnCardsInitialised; ///< At each showing, when the tabs are filled.

private:
    using ScreenView::Init;
    void Init(const Zelkra::ScreenParams& initParams) override;
    void WhenStarted() override;
    void EveryFrame() override;

    void FillCards();
    void ScrollToCard(Engine::Ref<Engine::RectTransform> card);
    void ScrollTo(float y);
    void JumpToTop();
    /// Tells whether there was gold enough.
    bool Heal(const std::vector<ArmyStackCard>& cards, std::string reason);

    Engine::Ref<CardArmyPanel> m_ArmyPanel;
    Engine::Ref<Dorevi::SpellsPanel> m_SpellsPanel;
    Engine::Ref<Dorevi::DoreviPanel> m_DoreviPanel;
    Engine::Ref<FightDetailNavigationPanel> m_CardNavigation;
    Engine::Ref<Engine::ScrollView> m_Scroller;
    Engine::Ref<Engine::Button> m_HealAllButton; ///< Shown while the army has losses.
    Engine::Ref<Engine::Text> m_HealAllCost;
    Engine::Ref<Engine::SceneObject> m_HealAllCoin; ///< Hidden while healing costs nothing.
    Engine::Ref<Zelkra::GameCurrency> m_Gold;
    float m_RowSpacing = 24;
    float m_SelectionScrollOffset = 0;

    float m_CardHeight = 0;
    float m_BaseComponentsHeight = 0;
    float m_ViewportHeight = 0;
    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IOpponentGeneratorService> m_OpponentGenerator;
};

} // namespace Dorevi
