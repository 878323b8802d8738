#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

struct ProgresConstants {
    /// From so many wins on, a new unit card joins the army by itself even in the first arena.
    static constexpr int TutorialArenaWinsNeeded = 2;
    /// Morale and luck play no part before so many wins.
    static constexpr int HeroEffectsTurnOnWinsNeeded = 3;
};

struct ChestProgressState {
    static void Describe(Engine::Class<ChestProgressState>& type);

    int ChestProgress = 0; ///< Battle chests handed out, which is the position in the chest cycle.
    int KillerChestProgress = 0;
    int SlayerChestProgress = 0;
};

struct ArenaProgressState {
    static void Describe(Engine::Class<ArenaProgressState>& type);

    int ArenaRank = 0; ///< The tutorial's arena is 0.
    int MaxArenaReached = 0;
};

struct BattleProgressState {
    static void Describe(Engine::Class<BattleProgressState>& type);

    int BattlesFought = 0;
    int BattlesWon = 0;
    int BattlesLose = 0;
    int WinnStreak = 0;
    int LoseStreak = 0;
    int WinnStreakMax = 0;
    int LoseStreakMax = 0;
    int UnitsKilled = 0; ///< In arena fights.
    ChestProgressState ChestProgress;
    ArenaProgressState ArenaProgres;
};

/// The player's record of fights, and the arena rank. It is loaded before other services start.
class IBattleProgressService : public virtual Zelkra::IService {
public:
    /// The live record. What is changed through it is stored with the next save.
    virtual BattleProgressState& Progress() = 0;
    virtual int ArenaRank() const = 0;

    /// These two save at once.
    virtual void LogResult(bool win) = 0;
    virtual void LogChest() = 0;
    /// Gives a profile from an older version the rank that its army deserves.
    virtual void SetMigratedRank(int rank) = 0;

    Engine::Event<const BattleProgressState&> OnProgressLoaded; ///< Not for a new player.
    Engine::Event<const BattleProgressState&> OnProgressChanged;
};

} // namespace Dorevi
