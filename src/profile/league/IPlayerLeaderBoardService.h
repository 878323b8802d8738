#pragma once

#include "framework/timers/BasicManagedTimer.h"
#include "profile/league/PlayerLeaderboard.h"

namespace Dorevi {

struct LeaderboardFinishedArgs {
    int PlayerRank = 0;      ///< The player's final place.
    int LeaderboardRank = 0; ///< The arena rank for which the table was made.
};

class IPlayerLeaderBoardService : public virtual Zelkra::IService {
public:
    /// Its rows are replaced by any change of trophies: copy what must outlast the frame.
    virtual const PlayerLeaderboard& LeaderBoard() const = 0;
    /// Runs until the period ends.
    virtual Engine::Ref<Zelkra::BasicManagedTimer> LeaderBoardTimer() const = 0;
    /// Any row but the player's.
    virtual std::optional<PlayerLeaderboardScore> GetRandomOpponent() const = 0;
    /// Begins a new period with new rivals.
    virtual void RegenerateLeaderBoard() = 0;

    Engine::Event<int> OnLeaderboardMove; ///< With the places gained; negative for places lost.
    /// A period has ended, and then the next has begun. One that ended while the game was closed is announced in the
    /// first moment after the loading screen.
    Engine::Event<LeaderboardFinishedArgs> OnLeaderboardFinished;
    Engine::Event<const PlayerLeaderboard&> OnNewLeaderboard;
};

} // namespace Dorevi
