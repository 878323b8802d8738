#pragma once

#include "profile/cards/services/IDoreviCardService.h"

// The lists from which rewards draw unit and spell cards.

namespace Dorevi::CardChoice {

template <class Card>
std::vector<Engine::Ref<Card>> OfRarity(std::vector<Engine::Ref<Card>> cards,
                                        const Engine::Ref<Zelkra::GameCardRarity>& rarity) {
    return Engine::Filtered(std::move(cards), [&](const auto& card) { return card->Rarity() == rarity; });
}

/// All of them, if none has the rarity.
template <class Card>
std::vector<Engine::Ref<Card>> PreferRarity(const std::vector<Engine::Ref<Card>>& cards,
                                            const Engine::Ref<Zelkra::GameCardRarity>& rarity) {
    const auto preferred = OfRarity(cards, rarity);
    return preferred.empty() ? cards : preferred;
}

/// The unlocked cards that `PreferRarity` leaves, less those at their highest level. If that is none, all unlocked.
template <class Instance>
auto Candidates(const IDoreviCardService<Instance>& collection, const Engine::Ref<Zelkra::GameCardRarity>& rarity) {
    const auto unlocked = collection.GetUnlockedCards();
    auto candidates = PreferRarity(unlocked, rarity);
    for (const auto& maxed : collection.GetMaxedCards()) {
        std::erase(candidates, maxed->Card());
    }
    return candidates.empty() ? unlocked : candidates;
}

} // namespace Dorevi::CardChoice
