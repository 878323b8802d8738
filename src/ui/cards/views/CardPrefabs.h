#pragma once

#include "framework/cards/CardInstance.h"
#include "profile/army/CardUnitStack.h"
#include "ui/cards/views/UnitCardHealthPanel.h"

namespace Dorevi {

class CardsPlayerHero;
class CardUpgradeDetail;
class ColorizeComponent;
class GameCardHeader;
class HeroHeader;
class UnitLevelPanel;

/// A card of the collection that can be tapped.
class ConcreteCardPrefab : public Engine::Component {
public:
    static void Describe(Engine::Class<ConcreteCardPrefab>& type);

    void SetCard(std::shared_ptr<Zelkra::IConcreteCard> card, bool unlocked);
    /// A locked card shows no level.
    void SetLocked(bool locked);
    const std::shared_ptr<Zelkra::IConcreteCard>& Card() const { return m_Card; }
    int CardId() const { return m_Card->Id(); }

    virtual void Click() { OnUnitClick.Raise(this); }

    Engine::Event<Engine::Ref<ConcreteCardPrefab>> OnUnitClick;

private:
    Engine::Ref<GameCardHeader> m_CardDetails;
    Engine::Ref<UnitLevelPanel> m_LevelPanel;
    Engine::Ref<CardUpgradeDetail> m_CardUpgradeDetail;
    Engine::Ref<Engine::Image> m_LockedOverlay; ///< Optional.
    std::shared_ptr<Zelkra::IConcreteCard> m_Card;
};

/// Shows the stack's count and, if there is something to tint, its faction. It lets go of the last healing timer.
void ShowStack(const CardUnitStack& stack, UnitCardHealthPanel& health, const Engine::Ref<ColorizeComponent>& tint);

/// An owned unit card with the health of its stack.
class UnitStackCardPrefab final : public ConcreteCardPrefab,
                                  public virtual Zelkra::IIdentificable,
                                  public virtual IUnitHealingDisplay {
public:
    static void Describe(Engine::Class<UnitStackCardPrefab>& type);

    void SetUnitCard(ArmyStackCard card);
    const ArmyStackCard& StackCard() const { return m_StackCard; }
    int Id() const override { return m_StackCard.Id; }
    void SetHealingTimer(Engine::Ref<UnitHealingTimer> timer) override { m_CardHealthPanel->Follow(timer); }

    void Click() override;

    Engine::Event<Engine::Ref<UnitStackCardPrefab>, ArmyStackCard> OnCardClick;

private:
    Engine::Ref<UnitCardHealthPanel> m_CardHealthPanel;
    Engine::Ref<ColorizeComponent> m_UnitFractionColors;
    ArmyStackCard m_StackCard;
};

/// An owned hero, marked while it has stat points to spend.
class HeroCardPrefab final : public Engine::Component, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<HeroCardPrefab>& type);

    void SetHeroCard(std::shared_ptr<CardsPlayerHero> card);
    const std::shared_ptr<CardsPlayerHero>& HeroCard() const { return m_HeroCard; }
    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }

    void Click() { OnCardClick.Raise(this, m_HeroCard); }

    Engine::Event<Engine::Ref<HeroCardPrefab>, std::shared_ptr<CardsPlayerHero>> OnCardClick;

private:
    Engine::Ref<HeroHeader> m_Header;
    Engine::Ref<CardUpgradeDetail> m_UpgradeDetail;
    Engine::Ref<Engine::Text> m_MannaText;
    std::shared_ptr<CardsPlayerHero> m_HeroCard;
    int m_Id = 0;
};

} // namespace Dorevi
