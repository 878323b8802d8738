#pragma once

#include "framework/cards/CardStats.h"
#include "framework/cards/CardUpgrades.h"

namespace Zelkra {

/// A card together with what the player has of it.
class IConcreteCard : public virtual IGameCard {
public:
    /// Follows every change in the store.
    virtual const GameCardDynamicStats& CurrentState() const = 0;
    /// As they were when it was last set up.
    virtual const CardUpgradeDetails& UpgradeDetails() const = 0;

    bool IsFullyUpgraded() const { return CurrentState().Level >= UpgradeDetails().MaxLevel; }
    /// Whether enough cards are collected; the price is the caller's concern.
    bool IsUpgradable() const {
        return !IsFullyUpgraded() && CurrentState().Count >= UpgradeDetails().CardsNeededForNextLevel;
    }
};

/// An owned card of the definition type `CardT`.
template <class CardT>
class ICardInstance : public virtual IConcreteCard {
public:
    using Definition = CardT;

    virtual void Setup(Engine::Ref<CardT> card, std::shared_ptr<GameCardDynamicStats> stats,
                       CardUpgradeDetails details) = 0;
    virtual const Engine::Ref<CardT>& Card() const = 0;
    /// The row of the level at which the player has it.
    const typename CardT::Attributes& CurrentAtributes() const {
        return Card()->GetCardAttributes(CurrentState().Level);
    }
};

/// The store makes a new one for each request; the caller owns it.
template <class CardT>
class CardInstance : public Engine::Object, public virtual ICardInstance<CardT> {
public:
    void Setup(Engine::Ref<CardT> card, std::shared_ptr<GameCardDynamicStats> stats,
               CardUpgradeDetails details) override {
        m_Card = std::move(card);
        m_CurrentStats = std::move(stats);
        m_UpgradeDetails = details;
    }

    const Engine::Ref<CardT>& Card() const override { return m_Card; }
    const GameCardDynamicStats& CurrentState() const override { return *m_CurrentStats; }
    const CardUpgradeDetails& UpgradeDetails() const override { return m_UpgradeDetails; }

    int Id() const override { return m_Card->Id(); }
    std::string Name() const override { return m_Card->Name(); }
    Engine::Ref<Engine::Sprite> Icon() const override { return m_Card->Icon(); }
    Engine::Ref<GameCardType> Type() const override { return m_Card->Type(); }
    std::string Description() const override { return m_Card->Description(); }
    Engine::Ref<GameCardRarity> Rarity() const override { return m_Card->Rarity(); }

private:
    Engine::Ref<CardT> m_Card;
    std::shared_ptr<GameCardDynamicStats> m_CurrentStats = std::make_shared<GameCardDynamicStats>();
    CardUpgradeDetails m_UpgradeDetails;
};

} // namespace Zelkra
