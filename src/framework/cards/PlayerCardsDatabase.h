#pragma once

#include "framework/cards/CardInstance.h"
#include "framework/persistence/PersistentBases.h"

namespace Zelkra {

/// The stored form of a store.
struct PlayerCards {
    static constexpr auto PreferredDestination = PersistentDataDestination::Online;
    static void Describe(Engine::Class<PlayerCards>& type);

    std::vector<GameCardDynamicStats> CardStats; ///< In the order in which they were first found.
};

/// How many the player has of each card of one kind, and at which level. Every change is saved, and then announced.
class IOwnedCardCounts {
public:
    virtual ~IOwnedCardCounts() = default;

    virtual const IGameCardCalculations& UpgradeCalculations() const = 0;

    /// Also with a count of 0.
    virtual bool IsOwned(int cardId) const = 0;
    /// The live state of an owned card; for any other, a new one of one card at level 1, which is not stored.
    virtual std::shared_ptr<GameCardDynamicStats> GetCardCurrentStats(int cardId) const = 0;

    virtual void AddCard(int cardId, int count) = 0;
    /// Throws unless so many are owned.
    virtual void RemoveCard(int cardId, int count) = 0;
    /// Raises the level unless it is the highest, and tells whether it did. It neither checks nor spends cards. A card
    /// that is not owned is added instead.
    virtual bool UpgradeCard(int cardId, const CardUpgradeDetails& upgradeDetials) = 0;
};

/// The same by cards, which are handed out as an `Instance`, or as an `UnOwned` entry while the player has none.
template <class Instance, class UnOwned = UnOwnedCard>
class IPlayerCardsDatabase : public virtual IOwnedCardCounts {
public:
    using Definition = typename Instance::Definition;
    using CardList = std::vector<Engine::Ref<Definition>>;
    using IOwnedCardCounts::AddCard;
    using IOwnedCardCounts::RemoveCard;
    using IOwnedCardCounts::UpgradeCard;

    /// Whether it is owned or not.
    std::shared_ptr<Instance> GetConcreteCard(Engine::Ref<Definition> card) const {
        auto instance = InstantiateConcreteCard();
        Setup(*instance, std::move(card));
        return instance;
    }
    std::vector<std::shared_ptr<Instance>> GetOwnedCards(const CardList& allCards) const {
        std::vector<std::shared_ptr<Instance>> owned;
        for (const auto& card : allCards) {
            if (IsOwned(card->Id())) {
                owned.push_back(GetConcreteCard(card));
            }
        }
        return owned;
    }
    std::vector<UnOwned> GetUnOwnedCards(const CardList& allCards) const {
        std::vector<UnOwned> missing;
        for (const auto& card : allCards) {
            if (!IsOwned(card->Id())) {
                missing.emplace_back().Card = card.Share();
                AddUnownedCardDetails(missing.back());
            }
        }
        return missing;
    }

    std::shared_ptr<Instance> AddCard(Engine::Ref<Definition> card, int count) {
        AddCard(card->Id(), count);
        return GetConcreteCard(card);
    }
    /// These three bring the given card up to date, if it is an `Instance`.
    void AddCard(IConcreteCard& card, int count) {
        AddCard(card.Id(), count);
        Refresh(card);
    }
    void RemoveCard(IConcreteCard& card, int count) {
        RemoveCard(card.Id(), count);
        Refresh(card);
    }
    /// Throws for a card that is not owned.
    void UpgradeCard(IConcreteCard& card) {
        if (!IsOwned(card.Id())) {
            throw Engine::ArgumentError(Engine::Format("Card {0} cannot be upgraded: it is not owned.", card.Id()));
        }
        const int level = GetCardCurrentStats(card.Id())->Level;
        if (UpgradeCard(card.Id(), UpgradeCalculations().GetNextLevelUpgradeDetails(card, level))) {
            Refresh(card);
        }
    }

protected:
    virtual void AddUnownedCardDetails(UnOwned& card) const { card.Unlocked = true; }
    virtual std::shared_ptr<Instance> InstantiateConcreteCard() const { return std::make_shared<Instance>(); }

private:
    void Setup(ICardInstance<Definition>& instance, Engine::Ref<Definition> card) const {
        const auto stats = GetCardCurrentStats(card->Id());
        instance.Setup(card, stats, UpgradeCalculations().GetNextLevelUpgradeDetails(*card, stats->Level));
    }
    void Refresh(IConcreteCard& card) const {
        if (auto* instance = dynamic_cast<ICardInstance<Definition>*>(&card)) {
            Setup(*instance, instance->Card());
        }
    }
};

template <class Instance, class UnOwned = UnOwnedCard>
class IPlayerCardsDatabaseService : public virtual IService,
                                    public virtual IPlayerCardsDatabase<Instance, UnOwned>,
                                    public virtual IStarteable {};

/// Keeps and stores the counts and levels. A subclass gives the key and the rules, and announces the changes.
class PlayerCardsDatabseScriptableService : public PersistenceScriptableAssetBase<PlayerCards>,
                                            public virtual IOwnedCardCounts,
                                            public virtual IStarteable {
public:
    void OnStart() override { Load(); }

    bool IsOwned(int cardId) const override { return m_PlayerCards.Contains(cardId); }
    std::shared_ptr<GameCardDynamicStats> GetCardCurrentStats(int cardId) const override;
    void AddCard(int cardId, int count) override;
    void RemoveCard(int cardId, int count) override;
    bool UpgradeCard(int cardId, const CardUpgradeDetails& upgradeDetials) override;

    void OnLoadSuccessful(PlayerCards loadedData) override;
    void OnLoadUnSuccessful() override { m_PlayerCards.Clear(); }
    std::optional<PlayerCards> OnSave() override;

protected:
    virtual void OnCardCountChange(int cardId, int from, int to) {}
    virtual void OnCardLevelChange(int cardId, int levelChange) {}

private:
    static std::shared_ptr<GameCardDynamicStats> ConstructDefault(int cardId, int count, int level);
    /// Its stored state, which starts without cards at level 1.
    GameCardDynamicStats& Own(int cardId);

    Engine::OrderedMap<int, std::shared_ptr<GameCardDynamicStats>> m_PlayerCards;
};

} // namespace Zelkra
