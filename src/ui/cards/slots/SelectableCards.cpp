/*
 * Fills the selectable cards for units, heroes and spells, and keeps the lists of owned spells and
 * heroes. A list sets up a widget for each record and relays the widget's events as its own, so
 * the tabs need to listen only to the list. A spell's widget may leave its list for a slot; its
 * slot index records that, and TakeBack undoes it.
 */
#include "ui/cards/slots/SelectableCards.h"

#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "ui/cards/views/HeroHeaders.h"

using namespace Engine;

namespace Dorevi {

void UnitArmyCardPrefab::Describe(Class<UnitArmyCardPrefab>& type) {
    type.Include<CardBasePrefab>()
        .Required("CardHealthPanel", &UnitArmyCardPrefab::m_CardHealthPanel)
        .Field("UnitFractionColors", &UnitArmyCardPrefab::m_UnitFractionColors);
}
ENGINE_CLASS(UnitArmyCardPrefab, ListedCardPrefab);

void UnitArmyCardPrefab::SetUnitCard(ArmyStackCard card) {
    // Stored first, because the lines below read from the stored copy.
    m_StackCard = std::move(card);
    SetCard(m_StackCard.Card);
    ShowStack(*m_StackCard.Stack, *m_CardHealthPanel, m_UnitFractionColors);
}

void HeroCardSelector::Describe(Class<HeroCardSelector>& type) {
    type.Field("Mana", &HeroCardSelector::m_Mana).Required("HeroHeader", &HeroCardSelector::m_HeroHeader);
}
ENGINE_CLASS(HeroCardSelector, ListedCardPrefab);

void HeroCardSelector::SetHeroCard(std::shared_ptr<CardsPlayerHero> hero) {
    m_Card = std::move(hero);
    m_HeroHeader->SetHero(*m_Card, 0);
    ShowText(m_Mana, m_Card->MaxMana());
    // New content closes the shelf, whose buttons were chosen for the previous hero.
    Deselect();
}

void HeroCardSelector::Click() {
    ListedCardPrefab::Click();
    // Raised on each click, whether it selected the card, deselected it or changed nothing.
    OnCardClick.Raise(m_Card);
}

void HeroCardSelector::InfoClick() {
    // The base closes the shelf first, so listeners find the card deselected.
    ListedCardPrefab::InfoClick();
    OnInfoClick.Raise(m_Card);
}

void HeroSpellCardPrefab::Describe(Class<HeroSpellCardPrefab>& type) {
    type.Include<CardBasePrefab>().Required("ManaCost", &HeroSpellCardPrefab::m_ManaCost);
}
ENGINE_CLASS(HeroSpellCardPrefab, ListedCardPrefab);

void HeroSpellCardPrefab::SetSpellCard(std::shared_ptr<DoreviSpellCard> card) {
    SetCard(std::move(card));
    // Read back through Card(), since the parameter has been moved from.
    ShowText(m_ManaCost, Card()->CurrentAtributes().ManaCost);
}

void PlayerSpellLibraryPanel::Describe(Class<PlayerSpellLibraryPanel>& type) {
    type.Include<OrderedCardsPanel>();
}
ENGINE_CLASS(PlayerSpellLibraryPanel, Component);

void PlayerSpellLibraryPanel::Refresh(const std::shared_ptr<DoreviSpellCard>& card) {
    // A spell without a widget in this list is passed over. For the others, SetSpellCard also
    // deselects the widget.
    if (const Ref<HeroSpellCardPrefab> widget = GetInstance(card)) {
        widget->SetSpellCard(card);
    }
}

void PlayerSpellLibraryPanel::RefreshFilled() {
    for (const Ref<HeroSpellCardPrefab>& widget : m_Instances) {
        TakeBack(*widget, widget->Index());
    }
}

void PlayerSpellLibraryPanel::RefreshFilled(const HeroSpellCardPrefab& widget) {
    // The given widget serves only for its id; the view taken back is the list's own. If that is
    // third in `m_Instances`, it returns to position 2.
    if (const Ref<HeroSpellCardPrefab> listed = InstanceWithId(widget.Id())) {
        TakeBack(*listed, IndexOf(m_Instances, listed));
    }
}

Ref<HeroSpellCardPrefab> PlayerSpellLibraryPanel::GetUnselectedCard(int id) const {
    const Ref<HeroSpellCardPrefab> widget = InstanceWithId(id);
    // A widget that sits in a slot counts as taken, so the result is empty for it as for an
    // unknown id.
    return widget && widget->SlotIndex() == SelectableCardPrefab::NoSlot ? widget : nullptr;
}

void PlayerSpellLibraryPanel::SetupPrefab(const std::shared_ptr<DoreviSpellCard>& card, HeroSpellCardPrefab& widget) {
    widget.SetSpellCard(card);
    // The relays are made here and not in UpdatePrefab, so redrawing a widget does not connect its
    // events again.
    Relay(widget.OnSelected, this, OnSelectClick);
    Relay(widget.OnUseClick, this, OnUseClick);
    Relay(widget.OnInfoClick, this, OnInfoClick);
}

void PlayerSpellLibraryPanel::TakeBack(HeroSpellCardPrefab& widget, int position) {
    // A widget that never left keeps its place and is not moved.
    if (widget.SlotIndex() != SelectableCardPrefab::NoSlot) {
        widget.SetSlotIndex(SelectableCardPrefab::NoSlot);
        widget.GetTransform()->SetParent(m_PanelContent);
        // Must follow SetParent, since a sibling index counts among the children of the current
        // parent.
        widget.GetTransform()->SetSiblingIndex(position);
    }
}

void PlayerDoreviPanel::Describe(Class<PlayerDoreviPanel>& type) {
    type.Include<OrderedCardsPanel>();
}
ENGINE_CLASS(PlayerDoreviPanel, Component);

void PlayerDoreviPanel::Refresh(const std::shared_ptr<CardsPlayerHero>& hero) {
    if (const Ref<HeroCardPrefab> widget = GetInstance(hero)) {
        widget->SetHeroCard(hero);
    }
}

void PlayerDoreviPanel::RefreshFilled(const CardsPlayerHero& hero, bool filled) {
    // The sense is reversed: `filled` true means the hero is in use elsewhere, so the view here is
    // hidden.
    Zelkra::MonoExtensions::SetActive(InstanceWithId(hero.Id()), !filled);
}

void PlayerDoreviPanel::SetupPrefab(const std::shared_ptr<CardsPlayerHero>& hero, HeroCardPrefab& widget) {
    widget.SetHeroCard(hero);
    Relay(widget.OnCardClick, this, OnCardClick);
}

} // namespace Dorevi
