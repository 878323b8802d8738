/*
 * Fills the views of unit cards and heroes, and passes their taps on as events. A unit view stores
 * its card before it shows anything, because later steps and listeners read the stored copy. Its
 * stack then goes through ShowStack, a free function that needs only a health panel and an
 * optional tint. The hero view has no base in common with the unit views but Component, and brings
 * its own click event.
 */
#include "ui/cards/views/CardPrefabs.h"

#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitCard.h"
#include "ui/cards/views/GameCardHeader.h"
#include "ui/cards/views/HeroHeaders.h"
#include "ui/cards/views/UpgradePanels.h"

using namespace Engine;
using namespace Zelkra;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

void ConcreteCardPrefab::Describe(Class<ConcreteCardPrefab>& type) {
    type.Required("CardDetails", &ConcreteCardPrefab::m_CardDetails)
        .Required("LevelPanel", &ConcreteCardPrefab::m_LevelPanel)
        .Required("CardUpgradeDetail", &ConcreteCardPrefab::m_CardUpgradeDetail)
        .Field("LockedOverlay", &ConcreteCardPrefab::m_LockedOverlay)
        .Method("Click", &ConcreteCardPrefab::Click);
}
ENGINE_CLASS(ConcreteCardPrefab, Component);

void ConcreteCardPrefab::SetCard(std::shared_ptr<IConcreteCard> card, bool unlocked) {
    m_Card = std::move(card);
    m_CardDetails->Show(*m_Card, &m_Card->CurrentState());
    m_CardUpgradeDetail->Show(*m_Card);
    SetLocked(!unlocked);
}

// SetCard has to run before a card is unlocked here, since the level panel is filled from m_Card.
// While the card is locked that panel is hidden and not updated, so unlocking fills it again.
void ConcreteCardPrefab::SetLocked(bool locked) {
    SetActive(m_LockedOverlay, locked);
    SetActive(m_LevelPanel, !locked);
    if (!locked) {
        m_LevelPanel->Show(*m_Card);
    }
}

void ShowStack(const CardUnitStack& stack, UnitCardHealthPanel& health, const Ref<ColorizeComponent>& tint) {
    // A reused panel may still follow the timer of an earlier stack, whose next report would
    // overwrite the count set below.
    health.Follow(nullptr);
    health.SetUnit(stack);
    if (tint) {
        tint->Show(stack.UnitTemplate()->UnitFraction()->Color);
    }
}

void UnitStackCardPrefab::Describe(Class<UnitStackCardPrefab>& type) {
    type.Required("CardHealthPanel", &UnitStackCardPrefab::m_CardHealthPanel)
        .Field("UnitFractionColors", &UnitStackCardPrefab::m_UnitFractionColors);
}
ENGINE_CLASS(UnitStackCardPrefab, ConcreteCardPrefab);

void UnitStackCardPrefab::SetUnitCard(ArmyStackCard card) {
    m_StackCard = std::move(card);
    // A card with a stack counts as unlocked. Both its Card and its Stack must be set, as they are
    // dereferenced here.
    SetCard(m_StackCard.Card, true);
    ShowStack(*m_StackCard.Stack, *m_CardHealthPanel, m_UnitFractionColors);
}

// One tap raises two events: first OnCardClick with the stack card, then the base's OnUnitClick
// with the view alone.
void UnitStackCardPrefab::Click() {
    OnCardClick.Raise(this, m_StackCard);
    ConcreteCardPrefab::Click();
}

void HeroCardPrefab::Describe(Class<HeroCardPrefab>& type) {
    type.Required("Header", &HeroCardPrefab::m_Header)
        .Required("UpgradeDetail", &HeroCardPrefab::m_UpgradeDetail)
        .Field("MannaText", &HeroCardPrefab::m_MannaText)
        .Method("Click", &HeroCardPrefab::Click);
}
ENGINE_CLASS(HeroCardPrefab, Component);

void HeroCardPrefab::SetHeroCard(std::shared_ptr<CardsPlayerHero> card) {
    m_HeroCard = std::move(card);
    // The 0 is a player number, which HeroHeader accepts without reading.
    m_Header->SetHero(*m_HeroCard, 0);
    m_UpgradeDetail->Show(m_HeroCard->StatsToDistribute() > 0);
    ShowText(m_MannaText, m_HeroCard->MaxMana());
}

} // namespace Dorevi
