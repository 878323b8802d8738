/*
 * Declares the hero tab, which plugs into CardTabPanel by supplying the number of owned heroes and
 * the filling of the popup. The base class does the opening and paging. One selector overlay
 * serves the current hero's view and the row alike, so at most one hero is selected at a time.
 */
#pragma once

#include "ui/cards/management/CardTabPanel.h"

namespace Dorevi {

class CardsPlayerHero;
class HeroCardPrefab;
class HeroCardSelector;
class IHeroCardsService;
class IPlayerDorevi;
class PlayerDoreviPanel;

/// The tab of the heroes: the current one, the others, and those still to be found.
class DoreviPanel final : public CardTabPanel {
public:
    static void Describe(Engine::Class<DoreviPanel>& type);

    DoreviPanel() : CardTabPanel(CardDetailType::Hero) {}

    void Initialize(IDoreviGameContext& context) override;

    void FillCards() override;
    void Deselect();
    // Stores the choice first and then redraws, which also puts the selector away.
    void ChangeHero(std::shared_ptr<CardsPlayerHero> hero);

    const Engine::Ref<HeroCardPrefab>& PlayerHero() const { return m_PlayerHero; }
    const Engine::Ref<HeroCardSelector>& HeroSelector() const { return m_HeroSelector; }

    // Raised with the clicked view once the selector lies over it.
    Engine::Event<Engine::Ref<HeroCardPrefab>> OnSelectedCard;

private:
    int DetailCount() const override;
    void ShowDetail(CardInfoPopup& popup, int index) override;

    void OnHeroCardClick(Engine::Ref<HeroCardPrefab> widget, std::shared_ptr<CardsPlayerHero> hero);
    void SetupHeroProperties();

    Engine::Ref<HeroCardPrefab> m_PlayerHero;
    Engine::Ref<HeroCardSelector> m_HeroSelector;
    Engine::Ref<PlayerDoreviPanel> m_HeroCards;
    Engine::Ref<LockedCardsPanel> m_LockedDorevi;

    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IHeroCardsService> m_HeroCardService;
};

} // namespace Dorevi
