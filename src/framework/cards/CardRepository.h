#pragma once

#include "framework/cards/GameCard.h"
#include "framework/core/Services.h"

namespace Zelkra {

/// All card definitions of one kind.
template <class CardT>
class IGameCardRepository {
public:
    using CardList = std::vector<Engine::Ref<CardT>>;
    using Row = typename CardT::Attributes;

    virtual ~IGameCardRepository() = default;

    /// Throws for an id that it does not hold.
    virtual Engine::Ref<CardT> GetCard(int cardId) const = 0;
    /// None for such an id.
    virtual Engine::Ref<CardT> FindCard(int cardId) const = 0;
    /// In the order of the content.
    virtual CardList GetAllCards() const = 0;

    /// In the order of the ids, skipping those that it does not hold.
    CardList GetCards(const std::vector<int>& cardIds) const {
        CardList cards;
        for (const int id : cardIds) {
            if (auto card = FindCard(id)) {
                cards.push_back(std::move(card));
            }
        }
        return cards;
    }
    /// Unlike a card's own look-up, this one counts levels from 0.
    const Row& GetCardStaticStats(const IGameCardWithAttributes<Row>& card, int level) const {
        return card.GetCardAttributes(level + 1);
    }
    /// For callers that know only the kind of their rows.
    std::vector<Engine::Ref<IGameCardWithAttributes<Row>>> GetAllCardsAbstract() const {
        const CardList cards = GetAllCards();
        return {cards.begin(), cards.end()};
    }
};

template <class CardT>
class IGameCardRepositoryService : public virtual IService, public virtual IGameCardRepository<CardT> {};

template <class CardT>
class GameCardRepositoryScriptableService : public Engine::Asset, public virtual IGameCardRepositoryService<CardT> {
public:
    /// Indexes the cards, once. Throws if two share an id.
    void Init() {
        if (m_CardCashe) {
            return;
        }
        m_CardCashe.emplace();
        for (const Engine::Ref<CardT>& card : this->GetAllCards()) {
            if (!m_CardCashe->emplace(card->Id(), card).second) {
                throw Engine::Error(DuplicateMessage(*card));
            }
        }
    }

    Engine::Ref<CardT> GetCard(int cardId) const override {
        if (auto card = FindCard(cardId)) {
            return card;
        }
        throw Engine::ArgumentError(Engine::Format("{0} holds no card {1}.", AssetName(), cardId));
    }
    Engine::Ref<CardT> FindCard(int cardId) const override {
        const auto found = m_CardCashe.value().find(cardId);
        return found == m_CardCashe->end() ? nullptr : found->second;
    }

    void CheckContent(std::vector<std::string>& problems) const override {
        std::set<int> ids;
        for (const Engine::Ref<CardT>& card : this->GetAllCards()) {
            if (!ids.insert(card->Id()).second) {
                problems.push_back(DuplicateMessage(*card));
            }
        }
    }

private:
    static std::string DuplicateMessage(const CardT& card) {
        return Engine::Format("Id duplicate {0} card {1} {2}", card.Id(), card.Name(), card.Description());
    }

    std::optional<std::unordered_map<int, Engine::Ref<CardT>>> m_CardCashe; ///< From `Init` on.
};

} // namespace Zelkra
