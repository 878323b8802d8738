/*
 * Opens the shared card popup for a tab and pages through the tab's owned cards. Each page runs
 * OpenDetail again: old subscriptions are dropped, the derived tab fills the popup, and the
 * listeners are attached anew. The popup's events are static, so every tab listens to the same
 * ones and has to let go of them.
 */
#include "ui/cards/management/CardTabPanel.h"

#include "framework/screens/IScreenManager.h"
#include "ui/cards/CardInfoPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

ENGINE_CLASS(CardTabPanel, Component);

void CardTabPanel::Initialize(IDoreviGameContext& context) {
    m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
}

CardInfoPopup& CardTabPanel::OpenPopup() {
    StopListening();
    return *m_ScreenManager->ShowScreen<CardInfoPopup>();
}

void CardTabPanel::OpenDetail(int index) {
    if (index < 0 || index >= DetailCount()) {
        return;
    }
    m_DetailIndex = index;
    CardInfoPopup& popup = OpenPopup();
    ShowDetail(popup, index);
    RestorePaging(popup);
    CardInfoPopup::OnShowingEnded.Subscribe(this, &CardTabPanel::StopListening);
    CardInfoPopup::OnNavigation.Subscribe(this, &CardTabPanel::NatigateDetail);
}

void CardTabPanel::RestorePaging(CardInfoPopup& popup) const {
    popup.SetNavigation(m_DetailIndex, DetailCount());
}

void CardTabPanel::NatigateDetail(NavigateParams request) {
    if (request.Type == m_Kind) {
        // From index 2 forward asks for 3. With three cards OpenDetail rejects that and the popup
        // stays as it is.
        OpenDetail(request.DetailIndex + (request.Forward ? 1 : -1));
    }
}

void CardTabPanel::StopListening() {
    CardInfoPopup::OnShowingEnded.UnsubscribeAll(this);
    CardInfoPopup::OnNavigation.UnsubscribeAll(this);
    CardInfoPopup::OnUpgradeUnitClick.UnsubscribeAll(this);
    CardInfoPopup::OnUpgradeSpellClick.UnsubscribeAll(this);
    CardInfoPopup::OnStatAdd.UnsubscribeAll(this);
}

} // namespace Dorevi
