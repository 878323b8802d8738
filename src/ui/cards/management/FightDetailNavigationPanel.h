#pragma once

#include "framework/core/Services.h"
#include "framework/events/IEventAggregator.h"
#include "ui/NavigationEvents.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

/// Switches between the army, the spells and the heroes. The chosen tab's button is not interactable.
class FightDetailNavigationPanel final : public Engine::Component,
                                         public virtual IInitializableContext,
                                         public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<FightDetailNavigationPanel>& type);

    /// These two pass the step on to an `Initializer` and a `Starter` beside it.
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    /// Ignores a value that is no tab.
    void Navigate(NavigationTab tab);
    void NavigateArmy() { Navigate(NavigationTab::Army); }
    void NavigateSpell() { Navigate(NavigationTab::Spells); }
    void NavigateDorevi() { Navigate(NavigationTab::Dorevi); }
    /// Only announces it.
    void ChangeCardTab(NavigationTab tab);

    NavigationTab ActiveTab() const { return m_ActiveTab; }
    const Engine::Ref<Engine::Button>& ButtonOf(NavigationTab tab) const {
        return tab == NavigationTab::Army ? m_ArmyButtn : tab == NavigationTab::Spells ? m_SpellButton : m_DoreviButton;
    }

    Engine::Event<NavigationTab> OnTabChanged;

private:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    void WhenEnabled() override;

    Engine::Ref<Engine::Button> m_ArmyButtn;
    Engine::Ref<Engine::Button> m_SpellButton;
    Engine::Ref<Engine::Button> m_DoreviButton;
    Objects m_ArmyPanel;
    Objects m_SpellPanel;
    Objects m_HeroPanel;
    NavigationTab m_ActiveTab = NavigationTab::Army;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
