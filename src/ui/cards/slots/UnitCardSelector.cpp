/*
 * Lets the player choose what goes into one army slot. ShowSelectorFor remembers the slot and
 * opens the list without the cards that the hero's army already holds; a click on a card or on the
 * empty button then changes that slot and hides the selector. Initialize has to come first, since
 * it fetches the player and subscribes to the list's clicks.
 */
#include "ui/cards/slots/UnitCardSelector.h"

#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"

using namespace Engine;

namespace Dorevi {

void UnitCardSelector::Describe(Class<UnitCardSelector>& type) {
    type.Required("UnitCards", &UnitCardSelector::m_UnitCards)
        .Required("SelectorGraphic", &UnitCardSelector::m_SelectorGraphic)
        .Required("EmptyCardButton", &UnitCardSelector::m_EmptyCardButton)
        .Method("Hide", &UnitCardSelector::Hide)
        .Method("OnEmptyClick", &UnitCardSelector::OnEmptyClick);
}
ENGINE_CLASS(UnitCardSelector, Component);

void UnitCardSelector::Initialize(IDoreviGameContext& context) {
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
    m_UnitCards->Initialize(context);
    m_UnitCards->OnUnitClick.Subscribe(this, &UnitCardSelector::OnUnitClick);
}

void UnitCardSelector::ShowSelectorFor(Ref<HeroArmyCardSlot> slot) {
    m_SelectorGraphic->SetPosition({slot->GetTransform()->Position().x, m_SelectorGraphic->Position().y, 0});
    m_SlotChosen = slot;
    m_UnitCards->ShowCollection();
    for (const Ref<UnitStackCardPrefab>& widget : m_UnitCards->Cards()) {
        m_UnitCards->RefreshFilled(*widget, m_PlayerDorevi->PlayerHero()->Units()->Find(widget->Id()) != nullptr);
    }
    // Filling the list numbers its views from 0, so the button can take its place behind them only
    // afterwards.
    m_EmptyCardButton->SetAsLastSibling();
    SetObjectActive(true);
}

void UnitCardSelector::OnEmptyClick() {
    if (m_SlotChosen) {
        m_SlotChosen->EmptySlot();
    }
    Hide();
}

void UnitCardSelector::OnUnitClick(Ref<UnitStackCardPrefab>, ArmyStackCard card) {
    // The slot is forgotten before it is changed, so a further click event finds none and merely
    // hides the selector.
    if (const Ref<HeroArmyCardSlot> slot = std::exchange(m_SlotChosen, nullptr)) {
        slot->EmptySlot();
        slot->FillSlot(std::move(card));
    }
    Hide();
}

} // namespace Dorevi
