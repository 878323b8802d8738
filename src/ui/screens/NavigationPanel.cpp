/*
 * Keeps the tab bar in step with the screen being shown. A click marks its tab and asks the screen
 * manager for that tab's screen; the manager's change event then comes back to ScreenChanged,
 * which settles visibility, locks and the marked tab, also for changes that did not start with a
 * click. m_ActiveIndex is shared by both paths and must be a valid index into m_Navigators.
 * Initialize has to run before any navigation, since it fetches the screen manager.
 */
#include "ui/screens/NavigationPanel.h"

#include "engine/canvas/controls/Button.h"
#include "framework/core/Initializer.h"
#include "framework/logging/Logging.h"
#include "framework/screens/ScreenView.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

const auto s_Log = LoggingConfiguration::GetLogger<NavigationPanel>();

// Copes with a null view, so a change that has no previous screen can still be logged.
std::string NameOf(const Ref<ScreenView>& view) {
    return view ? view->ClassName() : "";
}

} // namespace

void NavigationItem::Describe(Class<NavigationItem>& type) {
    type.Required("Button", &NavigationItem::Button)
        .Required("Screen", &NavigationItem::Screen)
        .Field("Unlocked", &NavigationItem::Unlocked)
        .Field("UnlockRank", &NavigationItem::UnlockRank)
        .Field("WhenCurrent", &NavigationItem::WhenCurrent)
        .Field("WhenLocked", &NavigationItem::WhenLocked);
}

// Disabling the current tab's button keeps it from being clicked again while its screen is open.
void NavigationItem::SetCurrent(bool current) const {
    Button->SetInteractable(!current);
    if (WhenCurrent) {
        WhenCurrent->SetActive(current);
    }
}

void NavigationPanel::Describe(Class<NavigationPanel>& type) {
    type.Field("PanelHideScreens", &NavigationPanel::m_PanelHideScreens)
        .Required("Navigators", &NavigationPanel::m_Navigators)
        .Field("ActiveIndex", &NavigationPanel::m_ActiveIndex);
}
ENGINE_CLASS(NavigationPanel, Component);

void NavigationPanel::Initialize(IDoreviGameContext& context) {
    m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    m_BattleProgressService = context.ServiceLocator().Require<IBattleProgressService>();
    m_ScreenManager->OnScreenChange.Subscribe(this, &NavigationPanel::ScreenChanged);
    if (const auto initializer = GetComponent<Initializer>()) {
        initializer->Initialize(context);
    }
}

void NavigationPanel::OnStart() {
    for (const NavigationItem& tab : m_Navigators) {
        // Captures a copy of the tab, whose Unlocked stays as it was at start. That does no harm,
        // because the click handler only uses the button to find the index.
        tab.Button->OnClick.Subscribe(this, [this, tab] { NavigationClick(tab); });
    }
    m_Navigators.at(m_ActiveIndex).SetCurrent(true);
    if (const auto starter = GetComponent<Starter>()) {
        starter->OnStart();
    }
    // Takes effect only if the panel was hidden before, as DoreviScreenManager does at creation;
    // otherwise SetVisible returns early.
    Show();
}

void NavigationPanel::RefreshNavigators() {
    for (const NavigationItem& tab : m_Navigators) {
        tab.Button->SetObjectActive(tab.Unlocked);
        if (tab.WhenLocked) {
            tab.WhenLocked->SetActive(!tab.Unlocked);
        }
    }
}

// At rank 3, a tab with UnlockRank 3 is unlocked and one with 4 is locked. Flags are recomputed
// from scratch, so a lower rank locks tabs again.
void NavigationPanel::RefreshNavigators(int arenaRank) {
    for (NavigationItem& tab : m_Navigators) {
        tab.Unlocked = arenaRank >= tab.UnlockRank;
    }
    RefreshNavigators();
}

void NavigationPanel::Hide(bool animate) {
    SetVisible(false, animate);
}

void NavigationPanel::Show() {
    SetVisible(true, true);
}

void NavigationPanel::NavigationClick(const NavigationItem& button) {
    // The sibling position serves as the index into m_Navigators, so the buttons must stand in the
    // same order as the list, with no other siblings before them.
    const int index = button.Button->GetTransform()->SiblingIndex();
    m_Navigators.at(m_ActiveIndex).SetCurrent(false);
    if (index != m_ActiveIndex) {
        // Set before Navigate, so that the index is already right if the screen change is reported
        // during that call.
        m_ActiveIndex = index;
        m_Navigators.at(index).SetCurrent(true);
        Navigate(index);
    }
}

void NavigationPanel::Navigate(int activeIndex) {
    const ClassRef screen = m_Navigators.at(activeIndex).Screen;
    s_Log.Debug("NAVIGATORNavigating to {0}", screen.Name());
    // Popups are closed first, so none is left over the new screen.
    m_ScreenManager->CloseAllPopups();
    m_ScreenManager->ShowScreen(screen);
}

void NavigationPanel::ScreenChanged(const ScreenChangeArgs& change) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The hide list is checked first, so a popup named in it hides the bar as well.
    if (Contains(m_PanelHideScreens, ClassRef(change.To->GetClass()))) {
        Hide(true);
    } else if (!change.To->GetAttribute().IsPopup) { // A dialog in battle does not bring the bar back.
        Show();
    }
    // The rank is read afresh on each change, so a newly reached arena unlocks its tabs at the
    // next screen change.
    RefreshNavigators(m_BattleProgressService->Progress().ArenaProgres.MaxArenaReached);
    MarkTabOf(*change.To);
    s_Log.Debug("NAVIGATOR screen change from {0} to {1}", NameOf(change.From), NameOf(change.To));
}

void NavigationPanel::MarkTabOf(const ScreenView& view) {
    const auto opensView = [&](const NavigationItem& tab) { return tab.Screen.Includes(view); };
    // A view that belongs to no tab, such as a popup, leaves the marks and the index untouched.
    // Without this check the loop would clear every mark.
    if (std::ranges::none_of(m_Navigators, opensView)) {
        return;
    }
    for (int index = 0; index < CountOf(m_Navigators); ++index) {
        const bool current = opensView(m_Navigators[index]);
        m_Navigators[index].SetCurrent(current);
        // With four tabs and a view of tab 2, only tab 2 is marked and the index becomes 2. If
        // several tabs include the view, all are marked and the last one gives the index.
        m_ActiveIndex = current ? index : m_ActiveIndex;
    }
}

void NavigationPanel::SetVisible(bool visible, bool animate) {
    constexpr float Seconds = 0.1f;
    // Stores the new state and compares it with the old one in a single step, so repeated calls
    // neither restart nor disturb a running animation.
    if (std::exchange(m_Visible, visible) == visible) {
        return;
    }
    // Showing and hiding scale the same transform, so the previous tween must end before the
    // opposite one starts.
    Tweens::Kill(GetTransform());
    const Tween change = Tweens::ScaleAxis(GetTransform(), 0, visible ? 1 : 0, Seconds).SetEase(Ease::InOutSine);
    if (!animate) {
        // Jumps to the final scale, so both cases share one tween and end in the same state.
        change.Complete();
    }
}

} // namespace Dorevi
