/*
 * Lets the player build the current hero's army by clicking or dragging cards between the list and
 * the slots. FillArmy and Refresh bring the views in line with the profile and place cards with
 * SetCard. The player's moves go through FillSlot and EmptySlot instead, and the handlers of
 * OnSlotFilled and OnEmptied then store the change. A single overlay, m_SelectDetailObject, lies
 * over the selected card and carries its card and slot index, which the use, info and drag
 * handlers read back. Most actions put it away first.
 */
#include "ui/cards/management/CardArmyPanel.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/events/IEventAggregator.h"
#include "profile/ProfileEvents.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/NavigationEvents.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"
#include "ui/cards/slots/UnitArmyDragPanel.h"
#include "ui/cards/views/LockedCards.h"
#include "ui/common/ITooltipService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardArmyPanel::Describe(Class<CardArmyPanel>& type) {
    type.Required("SelectDetailObject", &CardArmyPanel::m_SelectDetailObject)
        .Required("UnitDrag", &CardArmyPanel::m_UnitDrag)
        .Required("UnitCards", &CardArmyPanel::m_UnitCards)
        .Required("HeroArmy", &CardArmyPanel::m_HeroArmy)
        .Required("LockedUnits", &CardArmyPanel::m_LockedUnits);
}
ENGINE_CLASS(CardArmyPanel, CardTabPanel);

void CardArmyPanel::Initialize(IDoreviGameContext& context) {
    CardTabPanel::Initialize(context);
    const auto& services = context.ServiceLocator();
    m_PlayerArmy = services.Require<IPlayerArmy>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_CardService = services.Require<IDoreviUnitCardService>();
    m_TooltipService = services.Require<ITooltipService>();
    m_UnitCards->Initialize(context);
    m_HeroArmy->Initialize(context);

    // A move to another tab puts the overlay away, and a change of hero refills the slots while
    // the collection itself is not rebuilt.
    const auto events = services.Require<IEventAggregator>();
    events->Register<CardManagmentNavigationEvent>(this, &CardArmyPanel::Deselect);
    events->Register<PlayerHeroChangedEvent>(this, &CardArmyPanel::FillArmy);

    m_SelectDetailObject->OnCardClick.Subscribe(this, &CardArmyPanel::Deselect);
    m_SelectDetailObject->OnUseClick.Subscribe(this, &CardArmyPanel::CardUseClick);
    m_SelectDetailObject->OnInfoClick.Subscribe(this, &CardArmyPanel::CardInfoClick);
    m_UnitDrag->OnDragStartedEvent.Subscribe(this, &CardArmyPanel::OnDragStarted);
    m_UnitDrag->OnDragFinishedEvent.Subscribe(this, &CardArmyPanel::OnDragFinished);
    m_UnitCards->OnUnitClick.Subscribe(this, [this](Ref<UnitStackCardPrefab> widget, ArmyStackCard card) {
        SelectCard(card, widget, SelectableCardPrefab::NoSlot);
    });
    m_HeroArmy->OnSlotFilled.Subscribe(this, &CardArmyPanel::OnSlotFilled);
    // The handler reads the card from the slot, so the event has to be raised while the slot still
    // holds it.
    m_HeroArmy->OnEmptied.Subscribe(
        this, [this](Ref<HeroArmyCardSlot> slot) { m_PlayerDorevi->RemoveUnitFromHero(slot->FilledCard().Id); });
    m_HeroArmy->OnSlotClick.Subscribe(
        this, [this](Ref<HeroArmyCardSlot> slot) { SelectCard(slot->FilledCard(), slot->CardFill(), slot->Index()); });
    m_HeroArmy->OnEmptySlotClick.Subscribe(this, &CardArmyPanel::Deselect);
    // A locked card is not among the owned ones that OpenDetail counts, so the popup is opened
    // directly, without paging or subscriptions.
    m_LockedUnits->OnCardClick.Subscribe(this, [this](Ref<LockedCardPrefab>, std::shared_ptr<IGameCard> card) {
        OpenPopup().WithParams(*m_CardService->GetPlayerUnitTemplate(card->Id()),
                               *m_CardService->GetDoreviCard(card->Id()));
    });
}

void CardArmyPanel::FillCards() {
    m_UnitCards->ShowCollection();
    m_LockedUnits->ShowByRank(m_CardService->GetUnOwnedCards());
    FillArmy();
}

// Rebuilds the slots from the current hero. It relies on the list having its widgets already,
// which is why FillCards shows the collection before calling it.
void CardArmyPanel::FillArmy() {
    Deselect();
    m_HeroArmy->ShowEmpty();
    const std::shared_ptr<CardsPlayerHero> hero = m_PlayerDorevi->PlayerHero();
    // Those with a place of their own come first, so that no other takes it.
    std::vector<Ref<UnitStackCardPrefab>> widgets = m_UnitCards->Cards();
    // The key is false for a widget with a stored position, and false sorts before true. Say A has
    // no position and B is stored at 0: with A first, GetFreeSlot could hand it slot 0, and B
    // would then be set on top of it.
    SortBy(widgets, [&](const auto& widget) { return !hero->StackPositions.Contains(widget->Id()); });
    for (const Ref<UnitStackCardPrefab>& widget : widgets) {
        Ref<HeroArmyCardSlot> slot;
        // The slot stays null for a unit that is not with this hero, and the card is then shown in
        // the list.
        if (hero->Units()->Find(widget->Id())) {
            const int* position = hero->StackPositions.Find(widget->Id());
            slot = position ? m_HeroArmy->GetSlot(*position) : m_HeroArmy->GetFreeSlot();
        }
        // This runs for cards without a slot too, so that marks left from the previous hero are
        // cleared.
        m_UnitCards->RefreshFilled(widget->StackCard(), static_cast<bool>(slot));
        if (slot) {
            slot->SetCard(widget->StackCard());
            // SetCard is followed by the timer here, while for the player's own moves OnSlotFilled
            // sets it.
            ShowHealing(*slot);
        }
    }
}

// The overlay goes first, as it would go on showing the card's former state. The list is always
// refreshed, the slot only if the card is in one.
void CardArmyPanel::Refresh(const ArmyStackCard& card) {
    Deselect();
    m_UnitCards->Refresh(card);
    if (const Ref<HeroArmyCardSlot> slot = m_HeroArmy->GetSlot(card)) {
        slot->SetCard(card);
        ShowHealing(*slot);
    }
}

Ref<UnitArmyCardPrefab> CardArmyPanel::SelectCard(ArmyStackCard card, Ref<UnitStackCardPrefab> widget, int slotIndex) {
    Deselect();
    m_SelectDetailObject->SetUnitCard(card);
    // The drag handlers read this index to tell whether the card came from the list or from a
    // slot, and from which.
    m_SelectDetailObject->SetSlotIndex(slotIndex);
    m_SelectDetailObject->SetHealingTimer(m_PlayerArmy->GetUnitHealing(*card.Stack));
    m_SelectDetailObject->LayOver(*widget->GetTransform());
    OnSelectedCard.Raise(widget);
    return m_SelectDetailObject;
}

Ref<UnitArmyCardPrefab> CardArmyPanel::SelectCard(ArmyStackCard card) {
    Deselect();
    // The position is looked up by the card's id before the card is moved into the overlay below;
    // after the move the id could no longer be relied on.
    m_SelectDetailObject->GetTransform()->SetPosition(
        m_UnitCards->GetUnselectedCard(card.Id)->GetTransform()->Position());
    m_SelectDetailObject->SetUnitCard(std::move(card));
    return m_SelectDetailObject;
}

void CardArmyPanel::Deselect() {
    m_SelectDetailObject->PutAway();
}

int CardArmyPanel::DetailCount() const {
    return CountOf(m_PlayerArmy->Army());
}

void CardArmyPanel::ShowDetail(CardInfoPopup& popup, int index) {
    // The index was found in Army() but is used here on GetCardArmy(), so both must list the
    // stacks in the same order. The call to at() throws if the index is out of range.
    const ArmyStackCard card = m_PlayerArmy->GetCardArmy().at(index);
    popup.WithParams(card, m_PlayerArmy->GetUnitHealing(*card.Stack));
    // OpenDetail has dropped the earlier subscriptions by now, so paging from card to card does
    // not add this handler twice.
    CardInfoPopup::OnUpgradeUnitClick.Subscribe(this, &CardArmyPanel::OnUnitUpgraded);
}

// Works as a toggle: a card in a slot goes back to the list, and a card in the list goes to a free
// slot.
void CardArmyPanel::CardUseClick() {
    const ArmyStackCard card = m_SelectDetailObject->StackCard();
    if (const Ref<HeroArmyCardSlot> slot = m_HeroArmy->GetSlot(card)) {
        m_UnitCards->RefreshFilled(card, false);
        slot->EmptySlot();
        Audio::Play("sounds/card-flip");
    } else if (const Ref<HeroArmyCardSlot> free = m_HeroArmy->GetFreeSlot()) {
        free->FillSlot(card);
        m_UnitCards->RefreshFilled(card, true);
    } else {
        m_TooltipService->Show(Localization::Get("Info/Slots_full"), m_SelectDetailObject->UseButton()->GetTransform());
        Audio::Play("sounds/denied");
        // With no free slot nothing has moved, and the return skips Deselect, so the overlay stays
        // and the tooltip keeps the button it is attached to.
        return;
    }
    Deselect();
}

void CardArmyPanel::CardInfoClick() {
    Deselect();
    // The card is read after the overlay was put away, so PutAway must leave it in place. A stack
    // that is not found gives an index that OpenDetail has to turn down.
    OpenDetail(IndexOf(m_PlayerArmy->Army(), m_SelectDetailObject->StackCard().Stack));
}

void CardArmyPanel::OnSlotFilled(Ref<HeroArmyCardSlot> slot) {
    m_PlayerDorevi->AddUnitToHero(slot->FilledCard().Id, slot->Index());
    ShowHealing(*slot);
}

// The card leaves its place as soon as the drag starts: a list card is marked as filled, a slot is
// emptied. OnDragFinished must therefore always put it somewhere.
void CardArmyPanel::OnDragStarted(Ref<UnitArmyCardPrefab> overlay) {
    overlay->Deselect();
    Audio::Play("sounds/card-flip");
    if (overlay->SlotIndex() == SelectableCardPrefab::NoSlot) {
        m_UnitCards->RefreshFilled(overlay->StackCard(), true);
    } else {
        m_HeroArmy->EmptyFilledSlot(overlay->SlotIndex());
    }
}

void CardArmyPanel::OnDragFinished(CardDragFinished drag) {
    const ArmyStackCard card = drag.Card->StackCard();
    // For a card from the list the index is NoSlot, and the code counts on GetSlot giving null for
    // it.
    const Ref<HeroArmyCardSlot> origin = m_HeroArmy->GetSlot(drag.Card->SlotIndex());
    if (drag.Slot && drag.Slot->Filled()) {
        // The card is copied before EmptySlot, since the slot no longer offers it afterwards.
        // Dragging A from slot 1 onto B in slot 2 moves B to slot 1 and then A to slot 2. If A
        // came from the list, there is no origin and B returns to the list.
        const ArmyStackCard displaced = drag.Slot->FilledCard();
        drag.Slot->EmptySlot();
        origin ? origin->FillSlot(displaced) : m_UnitCards->RefreshFilled(displaced, false);
    }
    // A drop outside the slots puts the card back in the list, even if it was dragged out of a
    // slot.
    drag.Slot ? drag.Slot->FillSlot(card) : m_UnitCards->RefreshFilled(card, false);
    Deselect();
}

void CardArmyPanel::OnUnitUpgraded(Ref<CardInfoPopup> popup, ArmyStackCard card) {
    RestorePaging(*popup);
    Refresh(card);
}

void CardArmyPanel::ShowHealing(const HeroArmyCardSlot& slot) {
    slot.CardFill()->SetHealingTimer(m_PlayerArmy->GetUnitHealing(*slot.FilledCard().Stack));
}

} // namespace Dorevi
