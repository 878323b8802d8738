#pragma once

#include "profile/cards/services/CardStores.h"

namespace Dorevi {

/// The way of the game to the cards of one kind: their definitions joined with what the player has. All lists are in
/// the order of the repository.
template <class Instance>
class IDoreviCardService : public virtual Zelkra::IService {
public:
    using Definition = typename Instance::Definition;
    using CardList = std::vector<Engine::Ref<Definition>>;
    using InstanceList = std::vector<std::shared_ptr<Instance>>;

    CardList GetAllCards() const { return Repository().GetAllCards(); }
    /// Skips unknown ids.
    CardList GetCards(const std::vector<int>& ids) const { return Repository().GetCards(ids); }
    InstanceList GeOwnedCards() const { return Store().GetOwnedCards(GetAllCards()); }
    std::vector<UnOwnedDoreviCard> GetUnOwnedCards() const { return Store().GetUnOwnedCards(GetAllCards()); }
    InstanceList GetMaxedCards() const {
        return Engine::Filtered(GeOwnedCards(), [](const auto& card) { return card->IsFullyUpgraded(); });
    }
    /// What the player can find: first those that would be new, then those that are owned.
    CardList GetUnlockedCards() const {
        std::vector<int> ids;
        for (const UnOwnedDoreviCard& card : GetUnOwnedCards()) {
            if (card.Unlocked) {
                ids.push_back(card.Id());
            }
        }
        for (const auto& card : GeOwnedCards()) {
            ids.push_back(card->Id());
        }
        return GetCards(ids);
    }

    bool IsOwned(int cardId) const { return Store().IsOwned(cardId); }
    /// A card that is not owned comes as one card at level 1. An unknown id throws.
    std::shared_ptr<Instance> GetDoreviCard(Engine::Ref<Definition> card) const {
        return Store().GetConcreteCard(card);
    }
    std::shared_ptr<Instance> GetDoreviCard(int cardId) const { return GetDoreviCard(Repository().GetCard(cardId)); }
    std::shared_ptr<Zelkra::GameCardDynamicStats> GetCardCurrentState(int cardId) const {
        return Store().GetCardCurrentStats(cardId);
    }
    /// For the step from that level to the next.
    Zelkra::CardUpgradeDetails GetCardUpgradeDtails(const Zelkra::IGameCard& card, int cardLevel) const {
        return Store().UpgradeCalculations().GetNextLevelUpgradeDetails(card, cardLevel);
    }

    void AddDoreviCard(int cardId, int count) { Store().AddCard(cardId, count); }
    /// These two bring the given card up to date.
    void AddDoreviCard(Zelkra::IConcreteCard& card, int count) { Store().AddCard(card, count); }
    /// The caller has checked `IsUpgradable`, and has paid.
    void UpgradeDoreviCard(Zelkra::IConcreteCard& card) { Store().UpgradeCard(card); }

private:
    virtual Zelkra::IPlayerCardsDatabase<Instance, UnOwnedDoreviCard>& Store() const = 0;
    virtual const Zelkra::IGameCardRepository<Definition>& Repository() const = 0;
};

/// The assets by the id of their card. Throws if two share one.
template <class T>
Engine::OrderedMap<int, Engine::Ref<T>> ByCardId(const std::vector<Engine::Ref<T>>& assets) {
    Engine::OrderedMap<int, Engine::Ref<T>> byId;
    for (const Engine::Ref<T>& asset : assets) {
        if (!byId.TryAdd(asset->Id(), asset)) {
            throw Engine::Error(Engine::Format("{0} and {1} are both for card {2}.", byId.At(asset->Id())->AssetName(),
                                               asset->AssetName(), asset->Id()));
        }
    }
    return byId;
}

/// For a `CheckContent`: a problem for each card of the content that has not exactly one of the assets.
template <class CardT, class T>
void CheckOnePerCard(const std::vector<Engine::Ref<T>>& assets, std::vector<std::string>& problems) {
    for (const Engine::Ref<CardT>& card : Engine::Content::All<CardT>()) {
        if (std::ranges::count(assets, card->Id(), [](const Engine::Ref<T>& asset) { return asset->Id(); }) != 1) {
            problems.push_back(
                Engine::Format("The card {0} needs exactly one {1}.", card->AssetName(), Engine::TypeName(typeid(T))));
        }
    }
}

} // namespace Dorevi
