#pragma once

#include "framework/persistence/PersistentObject.h"

namespace Dorevi {

enum class LeaderboardLeague { NotSpecified, Starting, Bronze, Silver, Gold, Platinum, Diamond, Final };
ENGINE_ENUM(LeaderboardLeague, NotSpecified, Starting, Bronze, Silver, Gold, Platinum, Diamond, Final);

enum class LeaderboardMove { NotSpecified, Up, Down, Stay };

/// One row of the league table.
class PlayerLeaderboardScore {
public:
    static constexpr std::string_view PlayerId = "player.Username";

    static void Describe(Engine::Class<PlayerLeaderboardScore>& type);

    bool IsPlayer() const { return Id == PlayerId; }
    /// Its place, from 1; 0 before the first sort.
    int Rank() const { return m_Rank; }
    /// The old place becomes the previous one; a row that had none gets a random one.
    void SetRank(int rank);
    int PreviousRank() const { return m_PreviousRank; }
    void SetPreviousRank(int rank) { m_PreviousRank = rank; }
    LeaderboardMove Move() const;

    bool operator==(const PlayerLeaderboardScore& other) const { return Id == other.Id && Username == other.Username; }
    /// Unlike equality, it changes with the place and the score.
    int GetHashCode() const;

    std::string Id;
    std::string Username;
    int Score = 0; ///< Trophies.

private:
    int m_Rank = 0;
    int m_PreviousRank = 0;
};

/// The table of one period of the league: the player among simulated rivals.
class PlayerLeaderboard {
public:
    static constexpr auto PreferredDestination = Zelkra::PersistentDataDestination::Local;

    static void Describe(Engine::Class<PlayerLeaderboard>& type);
    static LeaderboardLeague LeagueOf(int score);

    /// The player's entry of `Players`, until the next sort. Throws if there is none.
    PlayerLeaderboardScore& Player();
    const PlayerLeaderboardScore& Player() const;

    /// Highest score first, equal ones in their old order. Every row gets its place.
    void SortLeaderboardByScore();

    /// The stored form has a second copy of the player's row, which is the one that counts on loading.
    PlayerLeaderboard ToStored() const;
    void JoinStoredPlayer();

    std::vector<PlayerLeaderboardScore> Players;
    std::vector<PlayerLeaderboardScore> NextLeaguePlayers;     ///< Always empty.
    std::vector<PlayerLeaderboardScore> PreviousLeaguePlayers; ///< Always empty.
    LeaderboardLeague League = LeaderboardLeague::NotSpecified;
    int CurrentRank = 0; ///< The arena rank for which it was made.
    int LastRefreshPlayerScore = 0;
    int NumberOfPlayers = 0;

private:
    PlayerLeaderboardScore m_StoredPlayer;
};

} // namespace Dorevi
