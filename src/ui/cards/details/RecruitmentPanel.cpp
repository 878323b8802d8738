/*
 * Lists units for sale and lets the player set how many of each to buy. The views edit the shared
 * UnitPurchase objects in place, so the holder of the list sees new counts without copying them
 * back. A change goes from SetCount through OnCountModified to the panel's OnPlusMinusClick. The
 * holder then answers with Refresh and the gold that is left, which also brings the number fields
 * up to date.
 */
#include "ui/cards/details/RecruitmentPanel.h"

#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "ui/battle/panels/UnitDetailsPanel.h"

using namespace Engine;

namespace Dorevi {

void UnitPurchaseDetail::Describe(Class<UnitPurchaseDetail>& type) {
    type.Required("UnitDetails", &UnitPurchaseDetail::m_UnitDetails)
        .Required("UnitCost", &UnitPurchaseDetail::m_UnitCost)
        .Required("UnitBuyCount", &UnitPurchaseDetail::m_UnitBuyCount)
        .Required("UnavailablePanel", &UnitPurchaseDetail::m_UnavailablePanel)
        .Method("PlusClick", &UnitPurchaseDetail::PlusClick)
        .Method("MinusClick", &UnitPurchaseDetail::MinusClick)
        .Method("OnNumberFill", &UnitPurchaseDetail::OnNumberFill);
}
ENGINE_CLASS(UnitPurchaseDetail, Component);

void UnitPurchaseDetail::SetUnitPurchase(std::shared_ptr<UnitPurchase> purchase) {
    m_UnitPurchase = std::move(purchase);
    m_UnitDetails->SetUnitDetails(*m_UnitPurchase->Unit, m_UnitPurchase->Unit->CurrentStats());
    ShowText(m_UnitCost, m_UnitPurchase->CostPerUnit);
    RefreshCount();
}

void UnitPurchaseDetail::Refresh(float remainingGold) {
    // Gold equal to the price still buys one: at a cost of 50, 50 leaves the unit open and 49
    // covers it.
    m_UnavailablePanel->SetActive(remainingGold < m_UnitPurchase->CostPerUnit);
    RefreshCount();
}

void UnitPurchaseDetail::RefreshCount() {
    // Without a notification, so that writing the count is not taken for input by the player.
    m_UnitBuyCount->SetTextWithoutNotify(ToText(m_UnitPurchase->PurchaseCount));
}

void UnitPurchaseDetail::PlusClick() {
    // Adding one to the largest int would overflow, which is undefined behaviour.
    if (m_UnitPurchase->PurchaseCount < std::numeric_limits<int>::max()) {
        SetCount(m_UnitPurchase->PurchaseCount + 1);
    }
}

void UnitPurchaseDetail::MinusClick() {
    if (m_UnitPurchase->PurchaseCount > 0) {
        SetCount(m_UnitPurchase->PurchaseCount - 1);
    }
}

void UnitPurchaseDetail::OnNumberFill(std::string value) {
    if (const std::optional<int> count = ParseInt(value)) {
        SetCount(*count);
    }
}

void UnitPurchaseDetail::SetCount(int count) {
    // Stored before the event, whose listeners get the purchase by reference and may still correct
    // the count. The field shows the result only after a refresh.
    m_UnitPurchase->PurchaseCount = count;
    OnCountModified.Raise(*m_UnitPurchase);
}

void RecruitmentPanel::Describe(Class<RecruitmentPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(RecruitmentPanel, Component);

void RecruitmentPanel::Refresh(float remainingGold) {
    for (const Ref<UnitPurchaseDetail>& detail : Instances()) {
        detail->Refresh(remainingGold);
    }
}

void RecruitmentPanel::SetupPrefab(const std::shared_ptr<UnitPurchase>& purchase, UnitPurchaseDetail& view) {
    view.SetUnitPurchase(purchase);
    // Joins the events of the views into one, so a listener needs only the panel.
    Relay(view.OnCountModified, this, OnPlusMinusClick);
}

} // namespace Dorevi
