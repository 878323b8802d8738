/*
 * Keeps the player's cards as shared records by id. `AddCard` and `UpgradeCard` change a record,
 * save, and only then raise the event. `Own` creates a record on first use, while loading rebuilds
 * the whole store without raising these events.
 */
#include "framework/cards/PlayerCardsDatabase.h"

using namespace Engine;

namespace Zelkra {

void PlayerCards::Describe(Class<PlayerCards>& type) {
    type.Field("CardStats", &PlayerCards::CardStats);
}

// A card without a record gets a new one with count 1 and level 1. It is not stored, so changes to
// it are never saved.
std::shared_ptr<GameCardDynamicStats> PlayerCardsDatabseScriptableService::GetCardCurrentStats(int cardId) const {
    const auto* stored = m_PlayerCards.Find(cardId);
    return stored ? *stored : ConstructDefault(cardId, 1, 1);
}

void PlayerCardsDatabseScriptableService::AddCard(int cardId, int count) {
    GameCardDynamicStats& card = Own(cardId);
    const int from = card.Count;
    // The sum is made in 64 bits, so it cannot overflow before it is brought back to `int`.
    card.Count = SaturateToInt(std::int64_t{from} + count);
    Save();
    OnCardCountChange(cardId, from, card.Count);
}

void PlayerCardsDatabseScriptableService::RemoveCard(int cardId, int count) {
    // `IsOwned` comes first because `Own` would create a record for an unknown card.
    if (!IsOwned(cardId) || Own(cardId).Count < count) {
        throw ArgumentError(Format("Fewer than {0} of card {1} are owned.", count, cardId));
    }
    AddCard(cardId, -count);
}

// A card not yet owned is added at level 1 instead, and the result is false. Of the details only
// `MaxLevel` is read, so the caller checks count and price.
bool PlayerCardsDatabseScriptableService::UpgradeCard(int cardId, const CardUpgradeDetails& upgradeDetials) {
    if (!IsOwned(cardId)) {
        AddCard(cardId, 1);
        return false;
    }
    GameCardDynamicStats& card = Own(cardId);
    if (card.Level >= upgradeDetials.MaxLevel) {
        return false;
    }
    ++card.Level;
    Save();
    OnCardLevelChange(cardId, 1);
    return true;
}

void PlayerCardsDatabseScriptableService::OnLoadSuccessful(PlayerCards loadedData) {
    m_PlayerCards.Clear();
    // Of a damaged record we keep the best that it says of each card, and no level below the first.
    for (const GameCardDynamicStats& row : loadedData.CardStats) {
        // Rows with count 3, level 2 and count 5, level 1 for the same id merge into count 5,
        // level 2.
        GameCardDynamicStats& card = Own(row.Id);
        card.Count = std::max(card.Count, row.Count);
        card.Level = std::max(card.Level, row.Level);
    }
}

std::optional<PlayerCards> PlayerCardsDatabseScriptableService::OnSave() {
    PlayerCards record;
    for (const auto& [id, card] : m_PlayerCards) {
        record.CardStats.push_back(*card);
    }
    return record;
}

std::shared_ptr<GameCardDynamicStats> PlayerCardsDatabseScriptableService::ConstructDefault(int cardId, int count,
                                                                                            int level) {
    return std::make_shared<GameCardDynamicStats>(cardId, count, level);
}

GameCardDynamicStats& PlayerCardsDatabseScriptableService::Own(int cardId) {
    auto& card = m_PlayerCards[cardId];
    if (!card) {
        card = ConstructDefault(cardId, 0, 1);
    }
    return *card;
}

} // namespace Zelkra
