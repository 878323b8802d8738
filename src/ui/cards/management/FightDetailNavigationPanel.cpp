/*
 * Switches between the army, spell and hero tabs by turning lists of scene objects on and off.
 * Navigate does the switch, remembers the tab and then announces it through ChangeCardTab, both to
 * the event aggregator and to direct listeners of OnTabChanged. When the panel is enabled again,
 * the remembered tab is announced once more without touching the objects.
 */
#include "ui/cards/management/FightDetailNavigationPanel.h"

#include "engine/canvas/controls/Button.h"
#include "framework/core/Initializer.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// An empty list is fine and simply changes nothing, which suits the panel lists, as they are not
// required fields.
void Show(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(shown);
    }
}

} // namespace

void FightDetailNavigationPanel::Describe(Class<FightDetailNavigationPanel>& type) {
    type.Required("ArmyButtn", &FightDetailNavigationPanel::m_ArmyButtn)
        .Required("SpellButton", &FightDetailNavigationPanel::m_SpellButton)
        .Required("DoreviButton", &FightDetailNavigationPanel::m_DoreviButton)
        .Field("ArmyPanel", &FightDetailNavigationPanel::m_ArmyPanel)
        .Field("SpellPanel", &FightDetailNavigationPanel::m_SpellPanel)
        .Field("HeroPanel", &FightDetailNavigationPanel::m_HeroPanel)
        .Method("NavigateArmy", &FightDetailNavigationPanel::NavigateArmy)
        .Method("NavigateSpell", &FightDetailNavigationPanel::NavigateSpell)
        .Method("NavigateDorevi", &FightDetailNavigationPanel::NavigateDorevi);
}
ENGINE_CLASS(FightDetailNavigationPanel, Component);

void FightDetailNavigationPanel::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    // The component beside it is optional; without one the step ends here.
    if (const auto initializer = GetComponent<Initializer>()) {
        initializer->Initialize(context);
    }
}

void FightDetailNavigationPanel::OnStart() {
    if (const auto starter = GetComponent<Starter>()) {
        starter->OnStart();
    }
}

void FightDetailNavigationPanel::Navigate(NavigationTab tab) {
    switch (tab) {
    case NavigationTab::Army:
        Show(m_HeroPanel, false);
        Show(m_SpellPanel, false);
        Show(m_ArmyPanel, true);
        break;
    case NavigationTab::Spells:
        Show(m_ArmyPanel, false);
        Show(m_HeroPanel, false);
        Show(m_SpellPanel, true);
        break;
    case NavigationTab::Dorevi:
        Show(m_HeroPanel, true);
        Show(m_ArmyPanel, false);
        Show(m_SpellPanel, false);
        break;
    default:
        // Leaving here keeps the former tab, its buttons and its objects, and nothing is
        // announced.
        return;
    }
    // The tab and the buttons are set before the announcement, so a listener that asks for
    // ActiveTab already gets the new one.
    m_ActiveTab = tab;
    m_ArmyButtn->SetInteractable(tab != NavigationTab::Army);
    m_SpellButton->SetInteractable(tab != NavigationTab::Spells);
    m_DoreviButton->SetInteractable(tab != NavigationTab::Dorevi);
    ChangeCardTab(tab);
}

void FightDetailNavigationPanel::ChangeCardTab(NavigationTab tab) {
    // The aggregator's listeners, such as the card tabs that put their overlay away, are told
    // before those of OnTabChanged.
    m_EventAggregator->Trigger(CardManagmentNavigationEvent{.Tab = tab});
    OnTabChanged.Raise(tab);
}

void FightDetailNavigationPanel::WhenEnabled() {
    // At start-up every view is enabled once, which is nothing that the player has seen.
    const auto context = IDoreviGameContext::Instance();
    // The aggregator is null until Initialize has run, and the view can be enabled before that.
    // Until the first Navigate the tab announced is Army, the initial value.
    if (m_EventAggregator && context && context->GameRunning()) {
        ChangeCardTab(m_ActiveTab);
    }
}

} // namespace Dorevi
