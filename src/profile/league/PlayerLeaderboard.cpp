/*
 * Holds the league table's rows, their order and their stored form. Scores are changed directly,
 * and places follow only when SortLeaderboardByScore runs, which also records the earlier place
 * that Move compares against. For saving, ToStored adds a copy of the player's row, and
 * JoinStoredPlayer puts it back after loading.
 */
#include "profile/league/PlayerLeaderboard.h"

#include "framework/core/text/StringHelper.h"

using namespace Engine;

namespace Dorevi {

void PlayerLeaderboardScore::Describe(Class<PlayerLeaderboardScore>& type) {
    type.Field("Id", &PlayerLeaderboardScore::Id)
        .Field("Username", &PlayerLeaderboardScore::Username)
        .Field("m_Rank", &PlayerLeaderboardScore::m_Rank)
        .Field("Score", &PlayerLeaderboardScore::Score)
        .Field("m_previousRank", &PlayerLeaderboardScore::m_PreviousRank);
}

void PlayerLeaderboardScore::SetRank(int rank) {
    // The random place, from 1 to 99, lets a new row show a move after its first sort.
    m_PreviousRank = m_Rank == 0 ? Random::Range(1, 100) : m_Rank;
    m_Rank = rank;
}

LeaderboardMove PlayerLeaderboardScore::Move() const {
    if (m_Rank == m_PreviousRank) {
        return LeaderboardMove::Stay;
    }
    return m_Rank < m_PreviousRank ? LeaderboardMove::Up : LeaderboardMove::Down;
}

int PlayerLeaderboardScore::GetHashCode() const {
    using Zelkra::StringHelper::GetDeterministicHashCode;
    // Unsigned arithmetic lets the multiplication wrap around, where a signed overflow would be
    // undefined.
    unsigned hash = Id.empty() ? 0 : GetDeterministicHashCode(Id);
    for (const int part : {GetDeterministicHashCode(Username), m_Rank, Score}) {
        hash = (hash * 397) ^ static_cast<unsigned>(part);
    }
    return static_cast<int>(hash);
}

void PlayerLeaderboard::Describe(Class<PlayerLeaderboard>& type) {
    type.Field("Player", &PlayerLeaderboard::m_StoredPlayer)
        .Field("Players", &PlayerLeaderboard::Players)
        .Field("NextLeaguePlayers", &PlayerLeaderboard::NextLeaguePlayers)
        .Field("PreviousLeaguePlayers", &PlayerLeaderboard::PreviousLeaguePlayers)
        .Field("League", &PlayerLeaderboard::League)
        .Field("CurrentRank", &PlayerLeaderboard::CurrentRank)
        .Field("LastRefreshPlayerScore", &PlayerLeaderboard::LastRefreshPlayerScore)
        .Field("NumberOfPlayers", &PlayerLeaderboard::NumberOfPlayers);
}

LeaderboardLeague PlayerLeaderboard::LeagueOf(int score) {
    using enum LeaderboardLeague;
    // The borders differ: 500, 1000 and 1500 still belong to the lower league, but 4500 is already
    // Platinum. Leagues above Platinum are not reached by score.
    return score <= 500 ? Starting : score <= 1000 ? Bronze : score <= 1500 ? Silver : score < 4500 ? Gold : Platinum;
}

PlayerLeaderboardScore& PlayerLeaderboard::Player() {
    // Shares the search with the const overload; casting const away is allowed because this object
    // is not const.
    return const_cast<PlayerLeaderboardScore&>(std::as_const(*this).Player());
}

const PlayerLeaderboardScore& PlayerLeaderboard::Player() const {
    const auto* row = FindIf(Players, std::mem_fn(&PlayerLeaderboardScore::IsPlayer));
    return row ? *row : throw Error("The league table has no row for the player.");
}

void PlayerLeaderboard::SortLeaderboardByScore() {
    for (auto* rows : {&Players, &NextLeaguePlayers, &PreviousLeaguePlayers}) {
        SortByDescending(*rows, &PlayerLeaderboardScore::Score);
    }
    int place = 0;
    for (PlayerLeaderboardScore& row : Players) {
        // Each sort overwrites the previous places, so a second sort with unchanged scores turns
        // every move in Players into Stay.
        row.SetRank(++place);
    }
}

PlayerLeaderboard PlayerLeaderboard::ToStored() const {
    PlayerLeaderboard stored = *this;
    // Only the returned copy gets the current row; the live table's stored row is left as it was.
    stored.m_StoredPlayer = Player();
    return stored;
}

void PlayerLeaderboard::JoinStoredPlayer() {
    // A table without a stored row has an empty id here and keeps its own player's row. Otherwise
    // the whole row is replaced, places included.
    if (m_StoredPlayer.IsPlayer()) {
        Player() = m_StoredPlayer;
    }
}

} // namespace Dorevi
