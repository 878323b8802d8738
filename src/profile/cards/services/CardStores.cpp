/*
 * Keeps the player's unit and spell cards and tells the rest of the game when they change. The
 * shared store fetches its services, registers for saving, and turns data in the older form into
 * the current record. Each of the two final stores adds its own repository, its own change event
 * and its own way to look up an unlock rank.
 */
#include "profile/cards/services/CardStores.h"

#include "profile/ProfileEvents.h"
#include "profile/cards/services/CardUnlocking.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void MigrationCardData::Describe(Class<MigrationCardData>& type) {
    type.Field("CardStats", &MigrationCardData::CardStats);
}

int MigrationHelper::GetCardLevelFromCount(const IGameCard& card, int count, const CardsUgradeDetails& upgradeDetails) {
    const RarityUpgradeDetails* rarity = upgradeDetails.FindRarity(card);
    if (!rarity) {
        return 1;
    }
    const auto& rows = rarity->LevelDetails;
    // A row whose count is just met is covered, and the search stops at the first row out of
    // reach. With rows of 2, 4 and 10, a count of 4 stops at index 2 and gives level 3; a count of
    // 10 finds no such row and gives level 4.
    const auto outOfReach = std::ranges::find_if(rows, [&](const auto& row) { return row.Count > count; });
    return 1 + static_cast<int>(outOfReach - rows.begin());
}

void DoreviCardStore::Describe(Class<DoreviCardStore>& type) {
    type.Required("UpgradeCalculations", &DoreviCardStore::m_UpgradeCalculations);
}
ENGINE_CLASS(DoreviCardStore, Asset);

void DoreviCardStore::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_PlayerProgress = services.Require<IBattleProgressService>();
    m_CardUnlocking = services.Require<ICardUnlockingService>();
    // Comes last, so that the store has its services before the manager knows of it.
    RegisterToManager(services.Require<IPersistenceManager>());
}

void DoreviCardStore::RegisterToManager(Ref<IPersistenceManager> manager) {
    m_PersistenceManager = manager;
    RegisterMigrating(*manager, *this);
}

void DoreviCardStore::OnMigratedLoaded(MigrationCardData data) {
    PlayerCards record;
    for (CardStatsData& row : data.CardStats) {
        const Ref<IGameCard> card = FindDefinition(row.Id);
        // Replaces the stored level. A row whose card is gone is kept with its count, at level 1.
        row.Level = card ? MigrationHelper::GetCardLevelFromCount(*card, row.Count, *m_UpgradeCalculations) : 1;
        record.CardStats.push_back(row.ToData());
    }
    OnLoadSuccessful(std::move(record));
}

void DoreviCardStore::SetUnlockRank(UnOwnedDoreviCard& card, int rank) const {
    card.UnlockRank = rank;
    // The rank itself is enough: with 3 as the highest arena reached, rank 3 is unlocked and rank
    // 4 is not.
    card.Unlocked = m_PlayerProgress->Progress().ArenaProgres.MaxArenaReached >= rank;
}

void UnitCardsPlayerDatabaseService::Describe(Class<UnitCardsPlayerDatabaseService>& type) {
    type.Required("UnitsRepository", &UnitCardsPlayerDatabaseService::m_UnitsRepository);
}
ENGINE_CLASS(UnitCardsPlayerDatabaseService, DoreviCardStore);

void UnitCardsPlayerDatabaseService::OnCardCountChange(int cardId, int from, int to) {
    // The difference is signed: from 0 to 2 sends 2 as a new card, from 5 to 3 sends -2.
    m_EventAggregator->Trigger(UnitCardChangedEvent{.CardId = cardId, .CountChange = to - from, .IsNew = from == 0});
}

void UnitCardsPlayerDatabaseService::OnCardLevelChange(int cardId, int levelChange) {
    m_EventAggregator->Trigger(UnitCardChangedEvent{.CardId = cardId, .LevelChange = levelChange});
}

void UnitCardsPlayerDatabaseService::AddUnownedCardDetails(UnOwnedDoreviCard& card) const {
    SetUnlockRank(card, m_CardUnlocking->GetUnlockUnitRank(card.Id()));
}

Ref<IGameCard> UnitCardsPlayerDatabaseService::FindDefinition(int cardId) const {
    // `FindCard` may give none, which `OnMigratedLoaded` checks for.
    return m_UnitsRepository->FindCard(cardId);
}

void SpellCardsPlayerDatabaseService::Describe(Class<SpellCardsPlayerDatabaseService>& type) {
    type.Required("SpellRepository", &SpellCardsPlayerDatabaseService::m_SpellRepository);
}
ENGINE_CLASS(SpellCardsPlayerDatabaseService, DoreviCardStore);

void SpellCardsPlayerDatabaseService::OnCardCountChange(int cardId, int from, int to) {
    m_EventAggregator->Trigger(SpellCardChangeEvent{.CardId = cardId, .CountChange = to - from, .IsNew = from == 0});
}

void SpellCardsPlayerDatabaseService::OnCardLevelChange(int cardId, int levelChange) {
    // Sets only the level part, so a listener must not expect a count change in the same event.
    m_EventAggregator->Trigger(SpellCardChangeEvent{.CardId = cardId, .LevelChange = levelChange});
}

void SpellCardsPlayerDatabaseService::AddUnownedCardDetails(UnOwnedDoreviCard& card) const {
    SetUnlockRank(card, m_CardUnlocking->GetUnlockSpellRank(card.Id()));
}

Ref<IGameCard> SpellCardsPlayerDatabaseService::FindDefinition(int cardId) const {
    return m_SpellRepository->FindCard(cardId);
}

} // namespace Dorevi
