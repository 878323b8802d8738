/*
 * Keeps the player's battle record up to date and stored. A fight's outcome or a chest changes the
 * counters in m_Progress, after which SaveAndAnnounce stores the record and tells listeners.
 * Loading goes the other way: it replaces the whole record, then raises OnProgressLoaded. The
 * Describe functions tie the keys of the stored record to its members.
 */
#include "profile/progress/BattleProgress.h"

using namespace Engine;

namespace Dorevi {

void ChestProgressState::Describe(Class<ChestProgressState>& type) {
    type.Field("ChestProgress", &ChestProgressState::ChestProgress)
        .Field("KillerChestProgress", &ChestProgressState::KillerChestProgress)
        .Field("SlayerChestProgress", &ChestProgressState::SlayerChestProgress);
}

void ArenaProgressState::Describe(Class<ArenaProgressState>& type) {
    type.Field("ArenaRank", &ArenaProgressState::ArenaRank)
        .Field("MaxArenaReached", &ArenaProgressState::MaxArenaReached);
}

// The keys are plain strings apart from the member names. Spellings such as "WinnStreak" and
// "ArenaProgres" have to stay, or records stored under them would no longer match.
void BattleProgressState::Describe(Class<BattleProgressState>& type) {
    type.Field("BattlesFought", &BattleProgressState::BattlesFought)
        .Field("BattlesWon", &BattleProgressState::BattlesWon)
        .Field("BattlesLose", &BattleProgressState::BattlesLose)
        .Field("WinnStreak", &BattleProgressState::WinnStreak)
        .Field("LoseStreak", &BattleProgressState::LoseStreak)
        .Field("WinnStreakMax", &BattleProgressState::WinnStreakMax)
        .Field("LoseStreakMax", &BattleProgressState::LoseStreakMax)
        .Field("UnitsKilled", &BattleProgressState::UnitsKilled)
        .Field("ChestProgress", &BattleProgressState::ChestProgress)
        .Field("ArenaProgres", &BattleProgressState::ArenaProgres);
}

ENGINE_CLASS(BattleProgress, PersistentKeyComponent);

// Each result lengthens one streak and ends the other, so afterwards at most one is above 0. With
// WinnStreak and WinnStreakMax both 2, a win makes both 3; a loss after that leaves the maximum at
// 3, WinnStreak at 0 and LoseStreak at 1.
void BattleProgress::LogResult(bool win) {
    if (win) {
        ++m_Progress.BattlesWon;
        // The increment happens before std::max compares, so the battle just won counts towards
        // the maximum.
        m_Progress.WinnStreakMax = std::max(m_Progress.WinnStreakMax, ++m_Progress.WinnStreak);
        m_Progress.LoseStreak = 0;
    } else {
        ++m_Progress.BattlesLose;
        m_Progress.LoseStreakMax = std::max(m_Progress.LoseStreakMax, ++m_Progress.LoseStreak);
        m_Progress.WinnStreak = 0;
    }
    ++m_Progress.BattlesFought;
    SaveAndAnnounce();
}

void BattleProgress::LogChest() {
    ++m_Progress.ChestProgress.ChestProgress;
    SaveAndAnnounce();
}

// Unlike the two Log methods this neither saves nor raises an event. The maximum never falls here:
// with 4 reached, a rank of 2 gives ArenaRank 2 and leaves MaxArenaReached at 4.
void BattleProgress::SetMigratedRank(int rank) {
    ArenaProgressState& arena = m_Progress.ArenaProgres;
    arena.ArenaRank = rank;
    arena.MaxArenaReached = std::max(arena.MaxArenaReached, rank);
}

void BattleProgress::OnLoadSuccessful(BattleProgressState loadedData) {
    m_Progress = loadedData;
    OnProgressLoaded.Raise(m_Progress);
}

void BattleProgress::SaveAndAnnounce() {
    Save();
    OnProgressChanged.Raise(m_Progress);
}

} // namespace Dorevi
