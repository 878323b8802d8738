/*
 * Shows how far a card has come: its progress to the next level, its level number and the marks
 * that it can be upgraded. CardUpgradeDetail switches its marks and passes the card on to a
 * progress panel if it has one. No panel here keeps the card, so the caller has to show it again
 * after a change.
 */
#include "ui/cards/views/UpgradePanels.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;
using namespace Zelkra;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

void UnitUpgradePanel::Describe(Class<UnitUpgradePanel>& type) {
    type.Required("UpgradeFill", &UnitUpgradePanel::m_UpgradeFill)
        .Required("UpgradeText", &UnitUpgradePanel::m_UpgradeText)
        .Field("UpgradeButton", &UnitUpgradePanel::m_UpgradeButton)
        .Field("UpgradeButtonCountText", &UnitUpgradePanel::m_UpgradeButtonCountText)
        .Field("ShowUpgradeButton", &UnitUpgradePanel::m_ShowUpgradeButton);
}
ENGINE_CLASS(UnitUpgradePanel, Component);

void UnitUpgradePanel::SetUnit(const IConcreteCard& card) {
    const int count = card.CurrentState().Count;
    const int needed = card.UpgradeDetails().CardsNeededForNextLevel;
    // A fully upgraded card has a full bar and its bare count, such as "12". Otherwise 3 cards of
    // 10 needed give the share of 3 in 10 and "3/10".
    m_UpgradeFill->SetFillAmount(card.IsFullyUpgraded() ? 1 : FillShare(count, needed));
    m_UpgradeText->SetText(card.IsFullyUpgraded() ? Localization::Number(count) : Localization::FormatText("{0}/{1}", count, needed));

    // Both must agree: the panel's own setting and the state of the card. The price is written
    // only then, and otherwise keeps its last text.
    const bool offered = m_ShowUpgradeButton && card.IsUpgradable();
    SetActive(m_UpgradeButton, offered);
    if (offered) {
        ShowText(m_UpgradeButtonCountText, card.UpgradeDetails().UpgradeCost);
    }
}

void UnitLevelPanel::Describe(Class<UnitLevelPanel>& type) {
    type.Required("LevelText", &UnitLevelPanel::m_LevelText);
}
ENGINE_CLASS(UnitLevelPanel, Component);

int UnitLevelPanel::GetLevel(const IConcreteCard& card) {
    // Levels count from 1, hence the subtraction: with a rarity value of 3, level 1 shows as 3 and
    // level 4 as 6.
    return card.Rarity()->Value + card.CurrentState().Level - 1;
}

void UnitLevelPanel::Show(const IConcreteCard& card) {
    m_LevelText->SetText(card.IsFullyUpgraded() ? "MAX" : ToText(GetLevel(card)));
    // Set in both cases, so that a view reused for a card below the top level loses the flag
    // again.
    m_LevelText->SetLiteral(card.IsFullyUpgraded());
}

void CardUpgradeDetail::Describe(Class<CardUpgradeDetail>& type) {
    type.Field("UpgradeObjects", &CardUpgradeDetail::m_UpgradeObjects)
        .Field("Progress", &CardUpgradeDetail::m_Progress);
}
ENGINE_CLASS(CardUpgradeDetail, Component);

void CardUpgradeDetail::Show(const IConcreteCard& card) {
    Show(card.IsUpgradable());
    if (m_Progress) {
        m_Progress->SetUnit(card);
    }
}

// Switches the marks alone. The progress panel needs a whole card, and so changes only in the
// other overload.
void CardUpgradeDetail::Show(bool upgradable) {
    for (const Ref<SceneObject>& mark : m_UpgradeObjects) {
        mark->SetActive(upgradable);
    }
}

} // namespace Dorevi
