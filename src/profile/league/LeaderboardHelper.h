#pragma once

#include "profile/league/PlayerLeaderboard.h"

namespace Dorevi {

/// Makes the league's rivals. No name comes twice before all have been used.
class LeaderboardHelper final : public Engine::Asset {
public:
    static void Describe(Engine::Class<LeaderboardHelper>& type);

    /// With scores from `minScore` up to, but without, `maxScore`.
    std::vector<PlayerLeaderboardScore> CreateRandomPlayers(int numberOfPlayers, int minScore, int maxScore);
    PlayerLeaderboardScore CreatePlayer(int minScore, int maxScore);
    std::string GetUsername();

private:
    std::vector<std::string> m_Usernames;
    std::vector<std::string> m_Unused;
};

} // namespace Dorevi
