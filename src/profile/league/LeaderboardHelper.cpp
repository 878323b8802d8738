/*
 * Creates rivals with a random name and score, and no place until a table is sorted. The pool of
 * unused names outlives each call, so a later batch goes on where the last one stopped.
 */
#include "profile/league/LeaderboardHelper.h"

#include "framework/core/extensions/ListExtensions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void LeaderboardHelper::Describe(Class<LeaderboardHelper>& type) {
    type.Required("Usernames", &LeaderboardHelper::m_Usernames);
}
ENGINE_CLASS(LeaderboardHelper, Asset);

std::vector<PlayerLeaderboardScore> LeaderboardHelper::CreateRandomPlayers(int numberOfPlayers, int minScore,
                                                                           int maxScore) {
    std::vector<PlayerLeaderboardScore> players;
    while (CountOf(players) < numberOfPlayers) {
        players.push_back(CreatePlayer(minScore, maxScore));
    }
    return players;
}

PlayerLeaderboardScore LeaderboardHelper::CreatePlayer(int minScore, int maxScore) {
    PlayerLeaderboardScore bot;
    bot.Username = GetUsername();
    // The prefix keeps the id different from PlayerId, so IsPlayer is false for a rival.
    bot.Id = Format("Bot {0}", bot.Username);
    bot.Score = Random::Range(minScore, maxScore);
    return bot;
}

std::string LeaderboardHelper::GetUsername() {
    // Refilled only once it is empty; with more rivals than names, names repeat, and the ids built
    // from them too.
    if (m_Unused.empty()) {
        m_Unused = m_Usernames;
    }
    return ListExtensions::PickRandom(m_Unused);
}

} // namespace Dorevi
