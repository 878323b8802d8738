/*
 * Shows the current hero, the row of owned heroes and the locked ones, and lets the player change
 * the current hero. A click on an owned hero lays m_HeroSelector over it, and the selector's
 * buttons then lead to ChangeHero or to the popup. SetupHeroProperties is the common way to
 * redraw: the first fill, a change of hero and a stat added in the popup all end there.
 */
#include "ui/cards/management/DoreviPanel.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "framework/events/IEventAggregator.h"
#include "profile/heroes/HeroCardsService.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/NavigationEvents.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/views/LockedCards.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviPanel::Describe(Class<DoreviPanel>& type) {
    type.Required("PlayerHero", &DoreviPanel::m_PlayerHero)
        .Required("HeroSelector", &DoreviPanel::m_HeroSelector)
        .Required("HeroCards", &DoreviPanel::m_HeroCards)
        .Required("LockedDorevi", &DoreviPanel::m_LockedDorevi);
}
ENGINE_CLASS(DoreviPanel, CardTabPanel);

void DoreviPanel::Initialize(IDoreviGameContext& context) {
    CardTabPanel::Initialize(context);
    const auto& services = context.ServiceLocator();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_HeroCardService = services.Require<IHeroCardsService>();
    services.Require<IEventAggregator>()->Register<CardManagmentNavigationEvent>(this, &DoreviPanel::Deselect);

    m_HeroSelector->OnCardClick.Subscribe(this, &DoreviPanel::Deselect);
    m_HeroSelector->OnUseClick.Subscribe(this, &DoreviPanel::ChangeHero);
    m_HeroSelector->OnInfoClick.Subscribe(this, [this](std::shared_ptr<CardsPlayerHero> hero) {
        Deselect();
        // The hero is looked up by pointer, so it must be the same object as in the player's list;
        // otherwise no popup opens.
        OpenDetail(IndexOf(m_PlayerDorevi->PlayerDorevi(), hero));
    });
    m_HeroCards->OnCardClick.Subscribe(this, &DoreviPanel::OnHeroCardClick);
    m_PlayerHero->OnCardClick.Subscribe(this, &DoreviPanel::OnHeroCardClick);
    m_LockedDorevi->OnCardClick.Subscribe(this, [this](Ref<LockedCardPrefab> widget, std::shared_ptr<IGameCard>) {
        // The locked hero comes from the widget, as the card handed over is only an IGameCard. The
        // popup opens without paging.
        OpenPopup().WithParams(widget.As<LockedHeroCardPrefab>()->Hero());
    });
}

void DoreviPanel::FillCards() {
    SetupHeroProperties();
    m_LockedDorevi->ShowByRank(m_HeroCardService->GetUnOwnedCards(*m_PlayerDorevi));
}

void DoreviPanel::Deselect() {
    m_HeroSelector->PutAway();
}

void DoreviPanel::ChangeHero(std::shared_ptr<CardsPlayerHero> hero) {
    m_PlayerDorevi->ChangeHero(std::move(hero));
    // The redraw follows the change because it asks m_PlayerDorevi for the current hero again.
    SetupHeroProperties();
    Audio::Play("sounds/card-place");
}

int DoreviPanel::DetailCount() const {
    return CountOf(m_PlayerDorevi->PlayerDorevi());
}

void DoreviPanel::ShowDetail(CardInfoPopup& popup, int index) {
    popup.WithParams(m_PlayerDorevi->PlayerDorevi().at(index));
    // Adding a stat redraws the heroes behind the popup. StopListening in the base class ends this
    // subscription.
    CardInfoPopup::OnStatAdd.Subscribe(this, &DoreviPanel::SetupHeroProperties);
}

void DoreviPanel::OnHeroCardClick(Ref<HeroCardPrefab> widget, std::shared_ptr<CardsPlayerHero> hero) {
    Deselect();
    m_HeroSelector->SetHeroCard(hero);
    m_HeroSelector->LayOver(*widget->GetTransform());
    // The current hero cannot be chosen again, so its use button is hidden.
    m_HeroSelector->UseButton()->SetObjectActive(hero != m_PlayerDorevi->PlayerHero());
    OnSelectedCard.Raise(widget);
}

void DoreviPanel::SetupHeroProperties() {
    Deselect();
    const auto& heroes = m_PlayerDorevi->PlayerDorevi();
    const std::shared_ptr<CardsPlayerHero> current = m_PlayerDorevi->PlayerHero();
    m_PlayerHero->SetHeroCard(current);
    m_HeroCards->Init(heroes);
    // A single hero is already shown as the current one, so the row appears only from two heroes
    // on.
    m_HeroCards->SetObjectActive(heroes.size() > 1);
    for (const std::shared_ptr<CardsPlayerHero>& hero : heroes) {
        // Runs after Init, which is given the heroes, and marks the one that is the same object as
        // the current hero.
        m_HeroCards->RefreshFilled(*hero, hero == current);
    }
}

} // namespace Dorevi
