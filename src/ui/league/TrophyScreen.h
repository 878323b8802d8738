#pragma once

#include "ui/league/BaseLeadeboardScreen.h"

namespace Engine {
class Text;
}

namespace Zelkra {
class ITimer;
}

namespace Dorevi {

class ArenaHeader;
class ArenaLeadearboardRewardsConfig;
class BestPlayersPanel;
class IBattleProgressService;
class IGameStatsTrackingService;
class IPlayerDetails;
class IPlayerDorevi;
class MostUsedPanel;
class PlayerLeaderboardScore;
class TrophyDetails;

/// The player's record and favourite cards, beside the league table.
class TrophyScreen final : public BaseLeadeboardScreen {
public:
    static void Describe(Engine::Class<TrophyScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    /// To the hub.
    void Back() override;

private:
    void Init(const Zelkra::ScreenParams& initParams) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The league's end, a new name and another language all come while it is in sight.
    void RefreshIfShown();
    void Refresh();
    void ShowBestPlayers();
    void ShowRemainingTime(Engine::Ref<Zelkra::ITimer> timer, Engine::TimeSpan remaining);
    void RowClicked(const PlayerLeaderboardScore& row);

    Engine::Ref<TrophyDetails> m_TrophyDetails;
    Engine::Ref<ArenaHeader> m_ArenaDetails;
    Engine::Ref<BestPlayersPanel> m_BestPlayers;
    Engine::Ref<Engine::Text> m_LeagueTimer;
    Engine::Ref<MostUsedPanel> m_MostUsedPanel;
    Engine::Ref<ArenaLeadearboardRewardsConfig> m_LeaderboardRewards;

    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    Engine::Ref<IPlayerDetails> m_Player;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IGameStatsTrackingService> m_StatsTrackerService;
};

} // namespace Dorevi
