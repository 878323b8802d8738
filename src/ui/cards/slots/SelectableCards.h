#pragma once

#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "ui/cards/slots/SelectableCardPrefab.h"
#include "ui/cards/views/CardPrefabs.h"
#include "ui/cards/views/OrderedCardsPanel.h"

namespace Dorevi {

/// The overlay of the army tab: it lies over the tapped card, and is what the player drags.
class UnitArmyCardPrefab final : public CardBasePrefab<DoreviUnitCard>, public virtual IUnitHealingDisplay {
public:
    static void Describe(Engine::Class<UnitArmyCardPrefab>& type);

    void SetUnitCard(ArmyStackCard card);
    const ArmyStackCard& StackCard() const { return m_StackCard; }
    void SetHealingTimer(Engine::Ref<UnitHealingTimer> timer) override { m_CardHealthPanel->Follow(timer); }

    void Click() override { OnCardClick.Raise(); }

    Engine::Event<> OnCardClick;

private:
    Engine::Ref<UnitCardHealthPanel> m_CardHealthPanel;
    Engine::Ref<ColorizeComponent> m_UnitFractionColors;
    ArmyStackCard m_StackCard;
};

/// The overlay of the hero tab.
class HeroCardSelector final : public ListedCardPrefab {
public:
    static void Describe(Engine::Class<HeroCardSelector>& type);

    void SetHeroCard(std::shared_ptr<CardsPlayerHero> hero);
    const std::shared_ptr<CardsPlayerHero>& Card() const { return m_Card; }

    void Click() override;
    void UseClick() override { OnUseClick.Raise(m_Card); }
    void InfoClick() override;

    Engine::Event<std::shared_ptr<CardsPlayerHero>> OnCardClick;
    Engine::Event<std::shared_ptr<CardsPlayerHero>> OnUseClick;
    Engine::Event<std::shared_ptr<CardsPlayerHero>> OnInfoClick;

private:
    bool OffersUpgrade() const override { return m_Card->StatsToDistribute() > 0; }

    Engine::Ref<Engine::Text> m_Mana;
    Engine::Ref<HeroHeader> m_HeroHeader;
    std::shared_ptr<CardsPlayerHero> m_Card;
};

/// An owned spell, which is selected where it stands.
class HeroSpellCardPrefab final : public CardBasePrefab<DoreviSpellCard> {
public:
    static void Describe(Engine::Class<HeroSpellCardPrefab>& type);

    void SetSpellCard(std::shared_ptr<DoreviSpellCard> card);

private:
    Engine::Ref<Engine::Text> m_ManaCost;
};

/// The list of the owned spells.
class PlayerSpellLibraryPanel final : public OrderedCardsPanel<std::shared_ptr<DoreviSpellCard>, HeroSpellCardPrefab> {
public:
    static void Describe(Engine::Class<PlayerSpellLibraryPanel>& type);

    void Refresh(const std::shared_ptr<DoreviSpellCard>& card);
    /// Takes every view, or that one, back from its slot into the list.
    void RefreshFilled();
    void RefreshFilled(const HeroSpellCardPrefab& widget);
    /// Empty unless that card stands in the list.
    Engine::Ref<HeroSpellCardPrefab> GetUnselectedCard(int id) const;

    Engine::Event<Engine::Ref<SelectableCardPrefab>> OnSelectClick;
    Engine::Event<std::shared_ptr<DoreviSpellCard>> OnUseClick;
    Engine::Event<std::shared_ptr<DoreviSpellCard>> OnInfoClick;

private:
    void SetupPrefab(const std::shared_ptr<DoreviSpellCard>& card, HeroSpellCardPrefab& widget) override;
    void UpdatePrefab(const std::shared_ptr<DoreviSpellCard>& card, HeroSpellCardPrefab& widget) override {
        widget.SetSpellCard(card);
    }
    void TakeBack(HeroSpellCardPrefab& widget, int position);
};

/// The list of the owned heroes.
class PlayerDoreviPanel final : public OrderedCardsPanel<std::shared_ptr<CardsPlayerHero>, HeroCardPrefab> {
public:
    static void Describe(Engine::Class<PlayerDoreviPanel>& type);

    void Refresh(const std::shared_ptr<CardsPlayerHero>& hero);
    /// The current hero is hidden here.
    void RefreshFilled(const CardsPlayerHero& hero, bool filled);

    Engine::Event<Engine::Ref<HeroCardPrefab>, std::shared_ptr<CardsPlayerHero>> OnCardClick;

private:
    void SetupPrefab(const std::shared_ptr<CardsPlayerHero>& hero, HeroCardPrefab& widget) override;
    void UpdatePrefab(const std::shared_ptr<CardsPlayerHero>& hero, HeroCardPrefab& widget) override {
        widget.SetHeroCard(hero);
    }
};

} // namespace Dorevi
