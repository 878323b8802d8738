/*
 * Declares the row that links the scroller to the leaderboard service: an index comes in, a score
 * is fetched and shown, and clicks leave through a static event.
 */
#pragma once

#include "framework/scrolling/InfinityItems.h"
#include "profile/league/PlayerLeaderboard.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class BoolBasedGraphic;
}

namespace Dorevi {

class IPlayerLeaderBoardService;

/// One place of the league table.
class PlayerLeaderboardRowScript final : public Zelkra::InfinityBaseItemGeneric<PlayerLeaderboardScore> {
public:
    static void Describe(Engine::Class<PlayerLeaderboardRowScript>& type);

    void SetLeaderboard(Engine::Ref<IPlayerLeaderBoardService> league);
    void OnClick();

    // One event serves all rows, so a single subscription hears each of them. It outlives the
    // screens, so a listener has to unsubscribe, as TrophyScreen does in WhenDisabled.
    static inline Engine::StaticEvent<const PlayerLeaderboardScore&> OnLeaderboardRowClick;

private:
    PlayerLeaderboardScore GetItem(int index) override;
    void SetUpItem(PlayerLeaderboardScore item) override;

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_RankLabel;
    Engine::Ref<Engine::Text> m_UsernameLabel;
    Engine::Ref<Engine::Image> m_RankUpImage;
    Engine::Ref<Engine::Text> m_ScoreText;
    Engine::Ref<Zelkra::BoolBasedGraphic> m_BackgroundGraphic; ///< True is the player's own row.
    // Set by SetLeaderboard and not listed in Describe, unlike the references above.
    Engine::Ref<IPlayerLeaderBoardService> m_PlayerLeaderboardService;
};

} // namespace Dorevi
