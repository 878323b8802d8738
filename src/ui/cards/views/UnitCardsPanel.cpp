/*
 * Shows cards as a grid of views and carries their clicks outward. The outer panel makes one tier
 * with id 0, and the tier makes a view per card, listens to it and sorts. A click raises the
 * tier's event, which the outer panel relays as its own. Refresh needs a prior Initialise, since
 * it rebinds only views that exist.
 */
#include "ui/cards/views/UnitCardsPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void UnitTierCardsPanel::Describe(Class<UnitTierCardsPanel>& type) {
    type.Required("CardPrefab", &UnitTierCardsPanel::m_CardPrefab)
        .Required("Background", &UnitTierCardsPanel::m_Background)
        .Required("Parent", &UnitTierCardsPanel::m_Parent)
        .Field("Caption", &UnitTierCardsPanel::m_Caption);
}
ENGINE_CLASS(UnitTierCardsPanel, Component);

void UnitTierCardsPanel::Initialise(const ConcreteCards& cards, int id) {
    m_Id = id;
    CreateViews(cards);
    Order();
}

void UnitTierCardsPanel::Initialise(const ConcreteCards& cards, const GameCardRarity& rarity) {
    m_Id = rarity.Value;
    ShowText(m_Caption, rarity.AssetName());
    CreateViews(cards);
}

// Matches views by card id. A card without a view is passed over, and a view whose card is not in
// the list keeps the one it had.
void UnitTierCardsPanel::Refresh(const ConcreteCards& cards) {
    for (const auto& card : cards) {
        if (const auto* view = FindIf(m_Cards, [&](const auto& each) { return each->CardId() == card->Id(); })) {
            (*view)->SetCard(card, card->CurrentState().Count > 0);
        }
    }
    Order();
}

// Appends without clearing, so a second Initialise would add a second set of views.
void UnitTierCardsPanel::CreateViews(const ConcreteCards& cards) {
    for (const auto& card : cards) {
        const Ref<ConcreteCardPrefab> view = m_Cards.emplace_back(Instantiate(m_CardPrefab, m_Parent));
        view->SetCard(card, card->CurrentState().Count > 0);
        view->OnUnitClick.Subscribe(this, &UnitTierCardsPanel::UnitClick);
    }
}

void UnitTierCardsPanel::Order() {
    // The sort is ascending, so the count is negated: 5 copies (-5) come before 2 (-2), and cards
    // with none come last.
    SortBy(m_Cards, [](const Ref<ConcreteCardPrefab>& view) {
        return std::pair(-view->Card()->CurrentState().Count, view->Card()->Rarity()->Value);
    });
    for (int index = 0; index < CountOf(m_Cards); ++index) {
        m_Cards[index]->GetTransform()->SetSiblingIndex(index);
    }
    // Has to follow the loop, which gives index 0 to a card. Among siblings, the first is drawn
    // behind the rest.
    m_Background->GetTransform()->SetAsFirstSibling();
}

void UnitCardsPanel::Describe(Class<UnitCardsPanel>& type) {
    type.Required("CardsPrefab", &UnitCardsPanel::m_CardsPrefab).Required("Parent", &UnitCardsPanel::m_Parent);
}
ENGINE_CLASS(UnitCardsPanel, Component);

void UnitCardsPanel::Initialise(const ConcreteCards& cards) {
    const Ref<UnitTierCardsPanel> tier = m_Cards.emplace_back(Instantiate(m_CardsPrefab, m_Parent));
    tier->Initialise(cards, 0);
    Relay(tier->OnUnitClick, this, OnUnitClick);
    Relay(tier->OnUnitInfoClick, this, OnUnitInfoClick);
}

void UnitCardsPanel::Refresh(const ConcreteCards& cards) {
    if (const auto* tier = FindIf(m_Cards, [](const auto& each) { return each->Id() == 0; })) {
        (*tier)->Refresh(cards);
    }
}

void UnitCardsPanel::WhenEnabled() {
    // The delay lets tiers that are created just after enabling count towards the height.
    After(0.1f, [this] { FitToTiers(); });
}

void UnitCardsPanel::FitToTiers() {
    // Tiers of 300 and 450 give 750. The width is kept, and without tiers the height becomes 0.
    float height = 0;
    for (const Ref<UnitTierCardsPanel>& tier : m_Cards) {
        height += tier->GetHeight();
    }
    m_Parent->SetSize({m_Parent->Size().x, height});
}

void AllCardsPanel::Describe(Class<AllCardsPanel>& type) {
    type.Field("RowSpacing", &AllCardsPanel::m_RowSpacing);
}
ENGINE_CLASS(AllCardsPanel, Component);

} // namespace Dorevi
