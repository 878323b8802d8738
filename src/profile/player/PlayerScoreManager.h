#pragma once

#include "profile/ProfileEvents.h"

namespace Dorevi {

class ArenaRankConfiguration;
class IBattleProgressService;

/// Keeps the player's trophies, and the arena rank in step with them.
class PlayerScoreManager {
public:
    PlayerScoreManager() = default;
    PlayerScoreManager(Engine::Ref<IBattleProgressService> battleProgress,
                       Engine::Ref<ArenaRankConfiguration> arenaConfig,
                       Engine::Ref<Zelkra::IEventAggregator> eventAggregator);

    int Score() const { return m_Score; }
    /// For a loaded profile: the rank stays as it is.
    void SetScore(int score) { m_Score = std::max(0, score); }

    IntChangeArgs ProcessScoreChange(int change);
    /// One rank at a time, each with its `PlayerMovedArenaRankEvent`, and never beyond the table.
    void ProcessArenaMove();

private:
    bool MustFall() const;
    bool MustRise() const;
    void Fall();
    void Rise();

    int m_Score = 0;
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<ArenaRankConfiguration> m_ArenaConfig;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
