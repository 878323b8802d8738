#pragma once

#include "profile/league/PlayerLeaderboard.h"

/// Turns a change of the player's trophies into gains for the rivals, shaped so that the table feels contested.
namespace Dorevi::LeaderboardBotScoreCalculations {

/// The table after the rivals' gains. The player's row holds the new trophies already. A result that throws the player
/// far down is rolled again, in the end with smaller gains.
PlayerLeaderboard RefreshLeaderbord(const PlayerLeaderboard& board, int scoreDiff, int repeat = 0);

/// Gives every rival its gain. `stackDay` is a bonus for all of them while the player leads.
void UpdateScore(PlayerLeaderboard& board, int scoreDiff, float stackDay, float playerRankMultiplier,
                 float slowZoneSize, const PlayerLeaderboardScore& firstPlayer);
float GetNewScore(const PlayerLeaderboardScore& row, int scoreDiff, float stackDay, float playerRankMultiplier);
/// A share of the player's gain, and a little growth of the row's own score.
float GetNewBaseScore(const PlayerLeaderboardScore& row, float playerEfectivityCoefficient, int scoreDiff);
/// Slows the rivals by the quarter of the table in which the player stands.
float GetPlayerRankMultiplier(const PlayerLeaderboardScore& player, int numberOfPlayers);

} // namespace Dorevi::LeaderboardBotScoreCalculations
