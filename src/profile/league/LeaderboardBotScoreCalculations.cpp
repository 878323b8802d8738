/*
 * Simulates the rivals' progress after the player's trophies change. RefreshLeaderbord works on a
 * copy of the table: UpdateScore gives each rival a random gain, Overtake may lift one chaser, and
 * a final sort hands out places. If the player falls too far, the whole roll starts again from the
 * untouched input. The gains depend on the places of the last sort, so the order of these steps
 * matters.
 */
#include "profile/league/LeaderboardBotScoreCalculations.h"

#include "framework/core/extensions/ListExtensions.h"
#include "framework/logging/Log.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::LeaderboardBotScoreCalculations {

namespace {

struct LeaderboardScorePerformance {
    // Both ends count, so neighbouring rows share a border and the earlier one wins: 50 trophies
    // give 1.1, not 1.06.
    bool IsInRange(int number) const { return RangeFrom <= number && number <= RangeTo; }
    // Drawn anew on each call, so two rivals in the same range can get different factors.
    float GetPerformance() const { return ListExtensions::SelectRandom(Performances); }

    int RangeFrom;
    int RangeTo;
    std::vector<float> Performances;
};

struct LeaderboardPerformance {
    /// From the first row that holds the number; 1 if none does.
    float GetPerformance(int number) const {
        const auto* row = FindIf(Rows, [&](const auto& each) { return each.IsInRange(number); });
        return row ? row->GetPerformance() : 1;
    }

    std::vector<LeaderboardScorePerformance> Rows;
};

namespace LeaderboardConstants {

constexpr int Any = std::numeric_limits<int>::max();

/// By a rival's trophies.
const LeaderboardPerformance CoefficientOfMultiplicationBasedOnScore{
    {{0, 50, {1.1f}}, {50, 100, {1.06f}}, {100, 600, {1.02f}}, {600, Any, {1}}}};
/// By the change of the player's trophies.
const LeaderboardPerformance CoefficientOfBotEffectivityBasedOnScore{
    {{0, 5, {0.56f}}, {5, 20, {0.36f}}, {20, 100, {0.26f}}, {100, Any, {0.16f}}}};
/// By the player's place.
const LeaderboardPerformance SlowZoneBasedOnRank{
    {{0, 5, {0.26f}}, {5, 15, {0.36f}}, {15, 30, {0.46f}}, {30, 500, {0.66f}}}};
/// By a rival's place.
const LeaderboardPerformance BotPerformances{{{1, 10, {1, 1.5f, 1.5f, 0.5f, 0.5f, 1, 2, 1, 1, 2}},
                                              {11, 20, {1, 2, 0, 1, 1, 2, 0, 3, 0, 0}},
                                              {21, 30, {3, 3, 0, 0, 0, 0, 1, 1, 2, 0}},
                                              {31, 40, {4, 0, 0, 0, 2, 0, 3, 0, 0, 1}},
                                              {41, 500, {4, 0, 0, 0, 3, 0, 0, 1, 1, 1}}}};

} // namespace LeaderboardConstants

using namespace LeaderboardConstants;

constexpr int UnfairDrop = 12; ///< In places.
/// What is left of the difference for the next try, by the number of tries before.
constexpr std::array RetryShares{1.0f, 1.0f, 1.0f, 1.0f, 0.7f, 0.7f, 0.6f};

int LeagueNumber(const PlayerLeaderboard& board) {
    return static_cast<int>(board.League);
}

// The sum is made in 64 bits, so a huge score stops at the limit of int instead of overflowing.
void Gain(PlayerLeaderboardScore& row, int points) {
    row.Score = SaturateToInt(std::int64_t{row.Score} + points);
}

/// A sixth of the player's lead over the second row.
float StackDay(const PlayerLeaderboard& board) {
    const auto& rows = board.Players;
    // This runs before the new sort, so the front row may be a rival whom the player has just
    // passed. A lead of 60 gives 10; a player who is behind gives 0.
    const PlayerLeaderboardScore& reference = rows.front().IsPlayer() && rows.size() > 1 ? rows[1] : rows.front();
    return std::max(0.0f, static_cast<float>(board.Player().Score - reference.Score) / 6);
}

// With a gain of 40 and a slow zone of 10 the room is 15, and the rival gets at most that. With a
// room of 2 or less it gets 0, 3 or 6.
int GainNearLeader(float gain, float slowZone) {
    const float room = std::trunc(gain) - (slowZone + 15);
    return room > 2 ? TruncateToInt(Random::Range(0.0f, room)) : 3 * Random::Range(0, 3);
}

int GainInTheField(const PlayerLeaderboard& board, const PlayerLeaderboardScore& row, float gain, int leaderScore) {
    const float placeShare = static_cast<float>(row.Rank()) / static_cast<float>(board.Players.size());
    const float luck = (placeShare + 0.75f) * static_cast<float>(Random::Range(0, 101));
    // Only a roll of 1 can land here, and only for a place in the top quarter: place 20 of 100
    // gives 0.95. The rival then jumps to between 15 below the leader and 2 above, but never loses
    // points.
    if (luck > 0 && luck <= 1) {
        const int gap = leaderScore - row.Score;
        return std::max(0, Random::Range(gap - 15, gap + 3));
    }
    const int league = LeagueNumber(board);
    if (gain < 3) {
        return 3 * RoundToInt(Random::Range(0.0f, gain + static_cast<float>(league)));
    }
    // In Silver, whose number is 3, a gain of 10 becomes 13 or 16.
    return RoundToInt(gain) + league * Random::Range(1, league);
}

/// Near the top, one of the rivals just below the player draws level.
void Overtake(PlayerLeaderboard& board) {
    const int league = LeagueNumber(board);
    const int top = league + 4;
    const int position = ListExtensions::IndexOf(board.Players, std::mem_fn(&PlayerLeaderboardScore::IsPlayer));
    if (position >= top) {
        return;
    }
    // Needs the rows sorted, so that higher indexes are rivals below the player. In Silver the top
    // is 7, so a player at index 2 is chased by one of indexes 3 to 6, who ends between 2 points
    // below the player and 5 above.
    const int chaser = position + TruncateToInt(Random::Range(1.0f, static_cast<float>(top - position)));
    if (chaser < CountOf(board.Players)) {
        const int gap = board.Player().Score - board.Players[chaser].Score;
        Gain(board.Players[chaser], Random::Range(gap - 2, gap + league + 3));
    }
}

} // namespace

PlayerLeaderboard RefreshLeaderbord(const PlayerLeaderboard& board, int scoreDiff, int repeat) {
    Log::Debug(Format("Refreshing board rendering ... difference = {0}", scoreDiff));
    PlayerLeaderboard next = board;
    next.LastRefreshPlayerScore = next.Player().Score;

    const float slowZoneSize = SlowZoneBasedOnRank.GetPerformance(next.Player().Rank());
    UpdateScore(next, scoreDiff, StackDay(next), GetPlayerRankMultiplier(next.Player(), CountOf(next.Players)),
                slowZoneSize, next.Players.front());
    // Sorts without handing out places. SetRank moves the current place into the previous one, so
    // calling it both here and in the final sort would lose the place from before this refresh.
    SortByDescending(next.Players, &PlayerLeaderboardScore::Score);
    Overtake(next);
    for (auto* rows : {&next.NextLeaguePlayers, &next.PreviousLeaguePlayers}) {
        for (PlayerLeaderboardScore& row : *rows) {
            const float effectivity = CoefficientOfBotEffectivityBasedOnScore.GetPerformance(scoreDiff);
            Gain(row, TruncateToInt(GetNewBaseScore(row, effectivity, scoreDiff)));
        }
    }
    next.SortLeaderboardByScore();

    // A fall from place 5 to 17 is enough for another roll. The shares multiply, since each try
    // passes on its reduced difference: 100 stays 100 for four retries, then becomes 70, 49 and
    // 29. The result after the seventh retry is kept whatever it is.
    if (next.Player().Rank() - next.Player().PreviousRank() >= UnfairDrop && repeat < CountOf(RetryShares)) {
        return RefreshLeaderbord(board, RoundToInt(RetryShares.at(repeat) * static_cast<float>(scoreDiff)), repeat + 1);
    }
    return next;
}

void UpdateScore(PlayerLeaderboard& board, int scoreDiff, float stackDay, float playerRankMultiplier,
                 float slowZoneSize, const PlayerLeaderboardScore& firstPlayer) {
    // The zone is the distance to the leader within which rivals are held back. A difference of 30
    // in Silver with a size of 0.26 gives 4.8; a difference of 10 gives less than 0, so the limit
    // becomes 4, from 15 times the size.
    const float slowZone = static_cast<float>(scoreDiff) * slowZoneSize - static_cast<float>(LeagueNumber(board));
    const float limit = slowZone > 0 ? slowZone : static_cast<float>(RoundToInt(slowZoneSize * 15));
    for (PlayerLeaderboardScore& row : board.Players) {
        // Drawn for the player's row too and then dropped; moving it below the check would shift
        // the random numbers for the rows that follow.
        const float gain = GetNewScore(row, scoreDiff, stackDay, playerRankMultiplier);
        if (row.IsPlayer()) {
            continue;
        }
        const bool nearLeader = static_cast<float>(row.Score) + gain >= static_cast<float>(firstPlayer.Score) - limit;
        Gain(row, nearLeader ? GainNearLeader(gain, slowZone) : GainInTheField(board, row, gain, firstPlayer.Score));
    }
}

float GetNewScore(const PlayerLeaderboardScore& row, int scoreDiff, float stackDay, float playerRankMultiplier) {
    const float base =
        GetNewBaseScore(row, CoefficientOfBotEffectivityBasedOnScore.GetPerformance(scoreDiff), scoreDiff);
    // A performance of 0 cancels the stack bonus as well as the base. Otherwise a base of 10 with
    // a bonus of 5, a performance of 2 and a multiplier of 0.45 gives 13.5.
    return (base + stackDay) * BotPerformances.GetPerformance(row.Rank()) * playerRankMultiplier;
}

float GetNewBaseScore(const PlayerLeaderboardScore& row, float playerEfectivityCoefficient, int scoreDiff) {
    const float effectivity = playerEfectivityCoefficient;
    const auto difference = static_cast<float>(scoreDiff);
    const auto score = static_cast<float>(row.Score);
    // For a difference of 10 the effectivity is 0.36, so this lies between 3.6 and 6.4. A rival
    // with 80 trophies then gets 64% of it plus 1.7 of growth, about 4.0 to 5.8 in all.
    const float following = Random::Range(difference * effectivity, difference - difference * effectivity);
    return (1 - effectivity) * following +
           (CoefficientOfMultiplicationBasedOnScore.GetPerformance(row.Score) * score - score) * effectivity;
}

float GetPlayerRankMultiplier(const PlayerLeaderboardScore& player, int numberOfPlayers) {
    // Also keeps a table of 0 players from reaching the division below. The gain becomes 0, though
    // the random parts of UpdateScore can still add points.
    if (player.Rank() < 1 || player.Rank() > numberOfPlayers) {
        return 0;
    }
    constexpr std::array byQuarter{1.2f, 0.68f, 0.45f, 0.3f};
    // Whole-number division picks the quarter: of 100 players, place 24 gives 1.2 and place 25
    // gives 0.68. The last place would give index 4, hence the cap at 3.
    return byQuarter.at(std::min(3, 4 * player.Rank() / numberOfPlayers));
}

} // namespace Dorevi::LeaderboardBotScoreCalculations
