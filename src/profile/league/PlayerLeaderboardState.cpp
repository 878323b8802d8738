#include "framework/core/extensions/ListExtensions.h"
#include "framework/logging/Logging.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/league/LeaderboardBotScoreCalculations.h"
#include "profile/league/LeaderboardHelper.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// The league. It keeps one table for a period of wall-clock time, and starts after the profile.
class PlayerLeaderboardState final : public MigrationMonoPersistentObject<PlayerLeaderboard>,
                                     public virtual IPlayerLeaderBoardService,
                                     public virtual IInitializableContext,
                                     public virtual IStarteable {
public:
    static void Describe(Class<PlayerLeaderboardState>& type) {
        type.Required("ArenaProgres", &PlayerLeaderboardState::m_ArenaProgres)
            .Required("Rivals", &PlayerLeaderboardState::m_Rivals)
            .Required("LeagueRankTimers", &PlayerLeaderboardState::m_LeagueRankTimers)
            .Field("PlayerCount", &PlayerLeaderboardState::m_PlayerCount)
            .Field("RefreshTreshold", &PlayerLeaderboardState::m_RefreshTreshold);
    }

    void CheckContent(std::vector<std::string>& problems) const override {
        if (m_LeagueRankTimers.empty()) {
            problems.emplace_back("The league needs the length of at least one period.");
        }
    }

    void Initialize(IDoreviGameContext& context) override {
        InitializePersistence(context);
        const auto& services = context.ServiceLocator();
        m_PlayerDetails = services.Require<IPlayerDetails>();
        m_BattleProgressService = services.Require<IBattleProgressService>();
        m_MyTimer = std::make_shared<BasicManagedTimer>("Leaderboard_time", services.Require<ITimersManager>());

        m_PlayerDetails->OnScoreChange.Subscribe(this, &PlayerLeaderboardState::OnPlayerScoreChange);
        m_PlayerDetails->OnUsernameChanged.Subscribe(this, &PlayerLeaderboardState::UsernameChanged);
        services.Require<IEventAggregator>()->Register<PlayerMovedArenaRankEvent>(this,
                                                                                  &PlayerLeaderboardState::ArenaChange);
        m_MyTimer->OnTimerExpired.Subscribe(this, &PlayerLeaderboardState::TimerExpired);
    }
    void OnStart() override { Load(); }

    const PlayerLeaderboard& LeaderBoard() const override { return m_Leaderboard; }
    Ref<BasicManagedTimer> LeaderBoardTimer() const override { return m_MyTimer; }

    std::optional<PlayerLeaderboardScore> GetRandomOpponent() const override {
        const auto rivals = Filtered(m_Leaderboard.Players, std::not_fn(&PlayerLeaderboardScore::IsPlayer));
        return rivals.empty() ? std::nullopt : std::optional(ListExtensions::SelectRandom(rivals));
    }

    void RegenerateLeaderBoard() override {
        m_Leaderboard = NewPlayerLeaderboard();
        m_MyTimer->StartNew(GetLeaguTimer(m_Leaderboard.CurrentRank));
        Save();
    }

private:
    void OnLoadSuccessful(PlayerLeaderboard stored) override {
        m_Leaderboard = std::move(stored);
        m_Leaderboard.JoinStoredPlayer();
        // The table stays on the device, while the profile may have come from the cloud.
        m_Leaderboard.Player().Username = m_PlayerDetails->Username();
        m_MyTimer->Start(GetLeaguTimer(m_Leaderboard.CurrentRank));
        if (m_MyTimer->ExpireIn().DateTime() > Time::LocalNow()) {
            RefreshLeaderboard();
        }
    }
    void OnMigratedLoaded(PlayerLeaderboard stored) override { OnLoadSuccessful(std::move(stored)); }
    void OnLoadUnSuccessful() override { RegenerateLeaderBoard(); }
    std::optional<PlayerLeaderboard> OnSave() override { return m_Leaderboard.ToStored(); }

    PlayerLeaderboard NewPlayerLeaderboard() const {
        PlayerLeaderboard table;
        table.CurrentRank = m_BattleProgressService->ArenaRank();
        table.NumberOfPlayers = m_PlayerCount;
        table.League = PlayerLeaderboard::LeagueOf(m_PlayerDetails->Score());

        const RankProgressDefinition& range = m_ArenaProgres->GetRange(std::max(0, table.CurrentRank));
        table.Players = m_Rivals->CreateRandomPlayers(m_PlayerCount - 1, range.TrophiesFrom, range.TrophiesTo);
        PlayerLeaderboardScore& player = table.Players.emplace_back();
        player.Id = PlayerLeaderboardScore::PlayerId;
        player.Username = m_PlayerDetails->Username();
        player.Score = m_PlayerDetails->Score();
        table.SortLeaderboardByScore();
        return table;
    }

    TimeSpan GetLeaguTimer(int arenaRank) const {
        return m_LeagueRankTimers.at(Clamp(arenaRank - 1, 0, CountOf(m_LeagueRankTimers) - 1));
    }

    /// The rivals catch up with what the player has gained.
    void RefreshLeaderboard() {
        if (CountOf(m_Leaderboard.Players) < m_PlayerCount) {
            RegenerateLeaderBoard();
        }
        const int score = m_PlayerDetails->Score();
        const int difference = score - std::exchange(m_Leaderboard.Player().Score, score);
        m_Leaderboard = LeaderboardBotScoreCalculations::RefreshLeaderbord(m_Leaderboard, difference);
    }

    void MovePlayer() {
        m_Leaderboard.Player().Score = m_PlayerDetails->Score();
        m_Leaderboard.SortLeaderboardByScore();
        if (const int gained = m_Leaderboard.Player().PreviousRank() - m_Leaderboard.Player().Rank(); gained != 0) {
            OnLeaderboardMove.Raise(gained);
        }
    }

    void OnPlayerScoreChange(IntChangeArgs change) {
        m_ScoreChange += change.To - change.From;
        try {
            if (m_ScoreChange >= m_RefreshTreshold) {
                m_ScoreChange = 0;
                RefreshLeaderboard();
            } else {
                MovePlayer();
            }
        } catch (const Error& error) {
            LoggingConfiguration::GetLogger<PlayerLeaderboardState>().Error("The league begins anew: {0}",
                                                                            error.what());
            RegenerateLeaderBoard();
        }
    }

    void UsernameChanged() {
        m_Leaderboard.Player().Username = m_PlayerDetails->Username();
        Save();
    }

    void ArenaChange(const PlayerMovedArenaRankEvent& event) {
        if (event.IsNewArena && event.MovedTo == 1) {
            RegenerateLeaderBoard();
        }
    }

    void TimerExpired() {
        // A listener's error must not leave the league without a period.
        Catching("League", [&] {
            OnLeaderboardFinished.Raise(
                {.PlayerRank = m_Leaderboard.Player().Rank(), .LeaderboardRank = m_Leaderboard.CurrentRank});
        });
        RegenerateLeaderBoard();
        OnNewLeaderboard.Raise(m_Leaderboard);
    }

    Ref<ArenaRankConfiguration> m_ArenaProgres;
    Ref<LeaderboardHelper> m_Rivals;
    std::vector<TimeSpan> m_LeagueRankTimers; ///< From arena rank 1 on; higher ranks take the last.
    int m_PlayerCount = 50;                   ///< With the player.
    int m_RefreshTreshold = 0;                ///< The trophies that the player gains before the rivals move.

    PlayerLeaderboard m_Leaderboard;
    std::shared_ptr<BasicManagedTimer> m_MyTimer;
    int m_ScoreChange = 0; ///< Since the rivals last moved.

    Ref<IPlayerDetails> m_PlayerDetails;
    Ref<IBattleProgressService> m_BattleProgressService;
};
ENGINE_CLASS(PlayerLeaderboardState, PersistentKeyComponent);

} // namespace Dorevi
