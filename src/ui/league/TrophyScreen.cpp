/*
 * Runs the screen that shows the player's record beside the league table. Initialize fetches the
 * services and subscribes to the events that make the content out of date. Init fills the screen,
 * and those events fill it again while it is active. Refresh reads the state anew each time and
 * hands it to the table and the panels. The timer and row clicks are subscribed in WhenEnabled and
 * dropped in WhenDisabled, so the two must stay paired.
 */
#include "ui/league/TrophyScreen.h"

#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/core/time/DateTimeHelper.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/statistics/TrackingStatistics.h"
#include "ui/league/ArenaHeader.h"
#include "ui/league/LeagueRewards.h"
#include "ui/league/PlayerLeaderboardRowScript.h"
#include "ui/league/PlayerPanels.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/settings/SettingsPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void TrophyScreen::Describe(Class<TrophyScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "TrophyScreen", .HideScreensUnder = true})
        .Required("TrophyDetails", &TrophyScreen::m_TrophyDetails)
        .Required("ArenaDetails", &TrophyScreen::m_ArenaDetails)
        .Required("BestPlayers", &TrophyScreen::m_BestPlayers)
        .Required("LeagueTimer", &TrophyScreen::m_LeagueTimer)
        .Required("MostUsedPanel", &TrophyScreen::m_MostUsedPanel)
        .Required("LeaderboardRewards", &TrophyScreen::m_LeaderboardRewards);
}
ENGINE_CLASS(TrophyScreen, BaseLeadeboardScreen);

void TrophyScreen::Initialize(IDoreviGameContext& context) {
    // The base comes first because it fetches m_PlayerLeaderboardService, which is subscribed to
    // below.
    BaseLeadeboardScreen::Initialize(context);
    const ILocator<IService>& services = context.ServiceLocator();
    m_Player = services.Require<IPlayerDetails>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_StatsTrackerService = services.Require<IGameStatsTrackingService>();
    m_BattleProgressService = services.Require<IBattleProgressService>();
    // The panel needs its card services before Refresh calls its Init.
    m_MostUsedPanel->Initialize(context);

    // WhenDisabled does not remove these three, so they can also arrive while the screen is
    // hidden; RefreshIfShown ignores them then.
    m_PlayerLeaderboardService->OnNewLeaderboard.Subscribe(this, &TrophyScreen::RefreshIfShown);
    m_Player->OnUsernameChanged.Subscribe(this, &TrophyScreen::RefreshIfShown);
    Localization::OnLanguageChanged.Subscribe(this, &TrophyScreen::RefreshIfShown);
}

void TrophyScreen::Back() {
    ScreenView::Back();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

// The parameters go unused, since the content comes from the services.
void TrophyScreen::Init(const ScreenParams&) {
    Refresh();
}

void TrophyScreen::WhenEnabled() {
    m_PlayerLeaderboardService->LeaderBoardTimer()->OnRemainingTimeUpdate.Subscribe(this,
                                                                                    &TrophyScreen::ShowRemainingTime);
    PlayerLeaderboardRowScript::OnLeaderboardRowClick.Subscribe(this, &TrophyScreen::RowClicked);
}

void TrophyScreen::WhenDisabled() {
    // The service is missing if the screen is disabled before Initialize. The row event is static
    // and needs no such test.
    if (m_PlayerLeaderboardService) {
        m_PlayerLeaderboardService->LeaderBoardTimer()->OnRemainingTimeUpdate.UnsubscribeAll(this);
    }
    PlayerLeaderboardRowScript::OnLeaderboardRowClick.UnsubscribeAll(this);
}

void TrophyScreen::RefreshIfShown() {
    // Nothing is remembered for a hidden screen, as Init does a full refresh anyway.
    if (GetSceneObject()->IsActive()) {
        Refresh();
    }
}

void TrophyScreen::Refresh() {
    const BattleProgressState& progress = m_BattleProgressService->Progress();
    // This also slides the table back to the player, so a refresh moves whatever position the user
    // had scrolled to.
    SetupScroller(m_LeaderboardRewards->GetRewards(m_PlayerLeaderboardService->LeaderBoard().CurrentRank));
    m_TrophyDetails->SetDetails(*m_Player, progress, m_StatsTrackerService->GameStats().UnitsKilled);
    m_MostUsedPanel->Init(*m_StatsTrackerService, *m_PlayerDorevi);
    // The header shows the highest arena reached, while the rewards above follow the rank of the
    // current table, so the two numbers may differ.
    m_ArenaDetails->SetArena(progress.ArenaProgres.MaxArenaReached);
    ShowBestPlayers();
}

// Only the best score comes from the table's order. The names for most battles and most kills are
// drawn at random from the first eight rows, so they can change with each refresh and can be the
// same player. The table needs at least one row, or at() throws.
void TrophyScreen::ShowBestPlayers() {
    constexpr int Contenders = 8;
    const std::vector<PlayerLeaderboardScore>& rows = m_PlayerLeaderboardService->LeaderBoard().Players;
    const auto anyContender = [&] {
        // With 5 rows the upper bound is 5, with 50 it is 8. The index stays valid because Range
        // is taken to leave out that bound.
        return rows.at(Random::Cosmetic().Range(0, std::min(Contenders, CountOf(rows)))).Username;
    };
    // Drawn ahead of the call because C++ does not fix the order in which arguments are evaluated;
    // two draws inside it could swap their titles.
    const std::string mostBattles = anyContender();
    m_BestPlayers->SetPlayers(rows.at(0).Username, mostBattles, anyContender());
}

void TrophyScreen::ShowRemainingTime(Ref<ITimer>, TimeSpan remaining) {
    m_LeagueTimer->SetText(DateTimeHelper::FormatTimeIntervalCountdown(remaining));
}

void TrophyScreen::RowClicked(const PlayerLeaderboardScore& row) {
    // Other players' rows raise the same event and are ignored here.
    if (row.IsPlayer()) {
        m_ScreenManager->ShowScreen<SettingsPopup>();
    }
}

} // namespace Dorevi
