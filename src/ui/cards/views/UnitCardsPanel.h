#pragma once

#include "framework/core/Services.h"
#include "ui/cards/views/CardPrefabs.h"

namespace Dorevi {

using ConcreteCards = std::vector<std::shared_ptr<Zelkra::IConcreteCard>>;

/// A grid of cards. Those of which the player has none are shown locked.
class UnitTierCardsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitTierCardsPanel>& type);

    /// The most numerous first, and among equals the most common.
    void Initialise(const ConcreteCards& cards, int id);
    /// In the order given.
    void Initialise(const ConcreteCards& cards, const Zelkra::GameCardRarity& rarity);
    /// Makes no new views.
    void Refresh(const ConcreteCards& cards);

    /// 0, or the value of its rarity.
    int Id() const { return m_Id; }
    float GetHeight() const { return m_Parent->Size().y; }

    void UnitClick(Engine::Ref<ConcreteCardPrefab> view) { OnUnitClick.Raise(view); }
    void InfoClick(std::shared_ptr<Zelkra::IConcreteCard> card) { OnUnitInfoClick.Raise(card); }

    Engine::Event<Engine::Ref<ConcreteCardPrefab>> OnUnitClick;
    Engine::Event<std::shared_ptr<Zelkra::IConcreteCard>> OnUnitInfoClick;

private:
    void CreateViews(const ConcreteCards& cards);
    void Order();

    Engine::Ref<ConcreteCardPrefab> m_CardPrefab;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::RectTransform> m_Parent;
    Engine::Ref<Engine::Text> m_Caption;
    int m_Id = 0;
    std::vector<Engine::Ref<ConcreteCardPrefab>> m_Cards;
};

/// Tiers of cards, one below the other.
class UnitCardsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitCardsPanel>& type);

    void Initialise(const ConcreteCards& cards);
    void Refresh(const ConcreteCards& cards);

    Engine::Event<Engine::Ref<ConcreteCardPrefab>> OnUnitClick;
    Engine::Event<std::shared_ptr<Zelkra::IConcreteCard>> OnUnitInfoClick;

private:
    void WhenEnabled() override;
    void FitToTiers();

    Engine::Ref<UnitTierCardsPanel> m_CardsPrefab;
    Engine::Ref<Engine::RectTransform> m_Parent;
    std::vector<Engine::Ref<UnitTierCardsPanel>> m_Cards;
};

/// Marks the root of a collection.
class AllCardsPanel final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<AllCardsPanel>& type);

    void Initialize(IDoreviGameContext&) override {}

private:
    float m_RowSpacing = 0;
};

} // namespace Dorevi
