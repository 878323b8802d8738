/*
 * Shows a unit, a spell or a hero by switching on the one body that fits and filling it along with
 * the card's face. Every such call goes through `ShowBody`, which also turns paging off, so
 * `SetNavigation` has to follow it. The arrows only raise `OnNavigation`, and whoever listens
 * picks the next card. While enabled, the panel also answers clicks on abilities with a tooltip.
 */
#include "ui/cards/details/CardDetailPanel.h"

#include "battle/spells/HeroSpell.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/details/SpellCardInfoPanel.h"
#include "ui/cards/views/GameCardHeader.h"
#include "ui/common/ITooltipService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardDetailPanel::Describe(Class<CardDetailPanel>& type) {
    type.Required("CardDetails", &CardDetailPanel::m_CardDetails)
        .Required("HeroDetails", &CardDetailPanel::m_HeroDetails)
        .Required("SpellDetails", &CardDetailPanel::m_SpellDetails)
        .Required("UnitDetails", &CardDetailPanel::m_UnitDetails)
        .Required("ForwardButton", &CardDetailPanel::m_ForwardButton)
        .Required("BackwardButton", &CardDetailPanel::m_BackwardButton)
        .Method("ForwardClick", &CardDetailPanel::ForwardClick)
        .Method("BackwardsClick", &CardDetailPanel::BackwardsClick);
}
ENGINE_CLASS(CardDetailPanel, Component);

// Has to run before an ability is clicked, because `ExplainAbility` uses the service without a
// test.
void CardDetailPanel::Initialize(IDoreviGameContext& context) {
    m_TooltipService = context.ServiceLocator().Require<ITooltipService>();
    m_HeroDetails->Initialize(context);
}

void CardDetailPanel::SetUnitCard(ArmyStackCard card, Ref<UnitHealingTimer> healingTimer) {
    ShowBody(CardDetailType::Unit);
    m_UnitDetails->SetCard(card, healingTimer);
    m_CardDetails->SetCard(*card.Card);
}

void CardDetailPanel::SetUnitCard(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card) {
    ShowBody(CardDetailType::Unit);
    m_UnitDetails->SetCard(unitTemplate, card);
    m_CardDetails->SetCard(card);
}

void CardDetailPanel::SetSpellCard(std::shared_ptr<DynamicHeroSpell> spell, std::shared_ptr<IConcreteCard> card) {
    ShowBody(CardDetailType::Spell);
    SetSpellHeader(*spell, *card);
    m_SpellDetails->SetSpell(card, *spell);
}

void CardDetailPanel::SetSpellCard(const SpellCard& spell, const HeroSpell& spellTemplate) {
    ShowBody(CardDetailType::Spell);
    m_CardDetails->SetCard(spell);
    // There is no player's level for a bare template, so level 1 is described. It is set after
    // `SetCard`, so that this text is the one that stays.
    m_CardDetails->SetDescription(spellTemplate.GetDescription(1));
    m_SpellDetails->SetSpell(spell, spellTemplate);
}

// Shows the card without a healing timer. Like any other showing it hides the arrows, so paging
// must be set again afterwards.
void CardDetailPanel::Refresh(ArmyStackCard card) {
    SetUnitCard(std::move(card), nullptr);
}

void CardDetailPanel::SetSpellHeader(const DynamicHeroSpell& spell, const IConcreteCard& card) {
    m_CardDetails->SetCard(card);
    m_CardDetails->SetDescription(spell.Spell->GetDescription(spell.Stats->Level));
}

void CardDetailPanel::SetHeroCard(std::shared_ptr<IPlayerHero> hero) {
    ShowBody(CardDetailType::Hero);
    // Only a `CardsPlayerHero` can fill the face. For another kind of hero the face keeps what it
    // had.
    if (const auto card = std::dynamic_pointer_cast<CardsPlayerHero>(hero)) {
        m_CardDetails->SetCard(*card);
    }
    m_HeroDetails->SetDetails(std::move(hero));
}

// Of 3 cards, index 0 gets only the forward arrow, 1 gets both and 2 only the backward one. A
// negative index hides both, whatever the count.
void CardDetailPanel::SetNavigation(int index, int cardsCount) {
    m_DetailIndex = index;
    m_BackwardButton->SetObjectActive(index > 0);
    m_ForwardButton->SetObjectActive(index >= 0 && index < cardsCount - 1);
}

// The event is static and outlives the panel, so the subscription lasts only while the panel is
// enabled. Otherwise a hidden panel would answer clicks too.
void CardDetailPanel::WhenEnabled() {
    AbilitiesPanel::OnAbilityClick.Subscribe(this, &CardDetailPanel::ExplainAbility);
}

void CardDetailPanel::WhenDisabled() {
    AbilitiesPanel::OnAbilityClick.UnsubscribeAll(this);
}

void CardDetailPanel::ShowBody(CardDetailType kind) {
    m_SelectedType = kind;
    m_UnitDetails->SetObjectActive(kind == CardDetailType::Unit);
    m_SpellDetails->SetObjectActive(kind == CardDetailType::Spell);
    m_HeroDetails->SetObjectActive(kind == CardDetailType::Hero);
    // The face is switched on for units and spells only; for a hero it stays as active or inactive
    // as it was.
    if (kind != CardDetailType::Hero) {
        m_CardDetails->SetObjectActive(true);
    }
    DisableNavigation();
}

// Changes nothing in the panel itself. The index sent is that of the card still on show, so the
// listener has to step from it.
void CardDetailPanel::Page(bool forward) {
    Audio::Play("sounds/card-flip");
    OnNavigation.Raise({.Type = m_SelectedType, .Forward = forward, .DetailIndex = m_DetailIndex});
}

void CardDetailPanel::ExplainAbility(Ref<AbilityPrefab> view) {
    m_TooltipService->Show(view->Ability().Description, view->GetTransform(), true);
}

} // namespace Dorevi
