/*
 * Applies a change of trophies and then moves the arena rank until it fits the new total. The
 * total is kept here, while the rank lives in the battle progress and is changed there in place,
 * so each test reads it afresh.
 */
#include "profile/player/PlayerScoreManager.h"

#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

PlayerScoreManager::PlayerScoreManager(Ref<IBattleProgressService> battleProgress,
                                       Ref<ArenaRankConfiguration> arenaConfig, Ref<IEventAggregator> eventAggregator)
    : m_BattleProgress(std::move(battleProgress)),
      m_ArenaConfig(std::move(arenaConfig)),
      m_EventAggregator(std::move(eventAggregator)) {}

IntChangeArgs PlayerScoreManager::ProcessScoreChange(int change) {
    const int from = m_Score;
    // Added in 64 bits and brought back into int, so a large reward near the top of the range
    // stops there instead of overflowing; SetScore then lifts a negative total to 0.
    SetScore(SaturateToInt(std::int64_t{from} + change));
    const IntChangeArgs result{from, m_Score};
    ProcessArenaMove();
    return result;
}

void PlayerScoreManager::ProcessArenaMove() {
    // One way only, so that a score between two rows comes to rest.
    if (MustFall()) {
        // With rank 2 running from 100 to 200 and rank 3 from 250, a player in rank 3 at 220 falls
        // to 2 and stays. A rise tried next would lift them back, as 220 is past 200.
        while (MustFall()) {
            Fall();
        }
    } else {
        while (MustRise()) {
            Rise();
        }
    }
}

bool PlayerScoreManager::MustFall() const {
    const int rank = m_BattleProgress->ArenaRank();
    // A score equal to TrophiesFrom stays, while one equal to TrophiesTo rises. The lowest rank is
    // found by its number, so the rows may stand in any order.
    return m_Score < m_ArenaConfig->GetRange(rank).TrophiesFrom &&
           rank > std::ranges::min(m_ArenaConfig->RanksDefinition, {}, &RankProgressDefinition::Rank).Rank;
}

bool PlayerScoreManager::MustRise() const {
    const int rank = m_BattleProgress->ArenaRank();
    return m_Score >= m_ArenaConfig->GetRange(rank).TrophiesTo &&
           rank < std::ranges::max(m_ArenaConfig->RanksDefinition, {}, &RankProgressDefinition::Rank).Rank;
}

void PlayerScoreManager::Fall() {
    const int rank = --m_BattleProgress->Progress().ArenaProgres.ArenaRank;
    // The rank is already lowered here, so the one just left is rank + 1. MaxArenaReached is not
    // touched by a fall.
    m_EventAggregator->Trigger(PlayerMovedArenaRankEvent{.Current = rank + 1, .MovedTo = rank});
}

void PlayerScoreManager::Rise() {
    ArenaProgressState& arena = m_BattleProgress->Progress().ArenaProgres;
    const int rank = ++arena.ArenaRank;
    // Read before the maximum is raised, or no rise would count as new: with 4 as the highest so
    // far, a step to 4 is not new and a step to 5 is.
    const bool isNew = arena.MaxArenaReached < rank;
    arena.MaxArenaReached = std::max(arena.MaxArenaReached, rank);
    m_EventAggregator->Trigger(PlayerMovedArenaRankEvent{
        .Current = rank - 1, .MovedTo = rank, .IsNewArena = isNew, .MaxReached = arena.MaxArenaReached});
}

} // namespace Dorevi
