/*
 * Lists the player's unit stacks as cards and keeps them in step with the army. Initialize must
 * run before ShowCollection, which reads the army, sorts it and hands it to the base list. Later
 * changes to a single card go through Refresh or RefreshFilled, which find its widget by id and
 * ignore a card that has none.
 */
#include "ui/cards/slots/UnitArmyCardPanel.h"

#include "profile/healing/UnitHealingTimer.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitCard.h"

using namespace Engine;

namespace Dorevi {

void UnitArmyCardPanel::Describe(Class<UnitArmyCardPanel>& type) {
    type.Include<OrderedCardsPanel>().Field("HidesWhenAllFilled", &UnitArmyCardPanel::m_HidesWhenAllFilled);
}
ENGINE_CLASS(UnitArmyCardPanel, Component);

void UnitArmyCardPanel::Initialize(IDoreviGameContext& context) {
    m_PlayerArmy = context.ServiceLocator().Require<IPlayerArmy>();
}

void UnitArmyCardPanel::ShowCollection() {
    std::vector<ArmyStackCard> cards = m_PlayerArmy->GetCardArmy();
    SortBy(cards, [](const ArmyStackCard& card) {
        // Groups by fraction id, then by rarity: (1, 3) comes before (2, 1).
        return std::pair(card.Card->Card()->Fraction->Id(), card.Card->Rarity()->Value);
    });
    Init(cards);
}

void UnitArmyCardPanel::Refresh(const ArmyStackCard& card) {
    if (const Ref<UnitStackCardPrefab> widget = InstanceWithId(card.Id)) {
        UpdatePrefab(card, *widget);
    }
}

void UnitArmyCardPanel::RefreshFilled(const ArmyStackCard& card, bool filled) {
    if (const Ref<UnitStackCardPrefab> widget = InstanceWithId(card.Id)) {
        RefreshFilled(*widget, filled);
    }
    if (m_HidesWhenAllFilled) {
        // Asks for each widget's own flag, which stays set while the panel itself is hidden;
        // otherwise the panel could not come back. With no widgets at all it is hidden.
        SetObjectActive(std::ranges::any_of(
            m_Instances, [](const Ref<UnitStackCardPrefab>& each) { return each->GetSceneObject()->IsActiveSelf(); }));
    }
}

void UnitArmyCardPanel::SetupPrefab(const ArmyStackCard& card, UnitStackCardPrefab& widget) {
    UpdatePrefab(card, widget);
    Relay(widget.OnCardClick, this, OnUnitClick);
}

void UnitArmyCardPanel::UpdatePrefab(const ArmyStackCard& card, UnitStackCardPrefab& widget) {
    widget.SetUnitCard(card);
    // The timer is fetched on every update, so a reused widget follows the stack it now shows.
    widget.SetHealingTimer(m_PlayerArmy->GetUnitHealing(*card.Stack));
}

} // namespace Dorevi
