#pragma once

#include "framework/screens/ScreenView.h"

namespace Zelkra {
class InfinityScrollView;
class RangeBasedRewards;
} // namespace Zelkra

namespace Dorevi {

class IPlayerLeaderBoardService;
class RangeRewardRow;

/// A screen with the league table.
class BaseLeadeboardScreen : public Zelkra::ScreenView, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<BaseLeadeboardScreen>& type);

    void Initialize(IDoreviGameContext& context) override;

protected:
    /// Fills the table, with a reward row after each range, and slides to the player.
    void SetupScroller(const Zelkra::RangeBasedRewards& rangeRewards);

    Engine::Ref<IPlayerLeaderBoardService> m_PlayerLeaderboardService;

private:
    void ScrollToPlayer();

    Engine::Ref<Zelkra::InfinityScrollView> m_InfinityScroller;
    Engine::Ref<RangeRewardRow> m_RangeRow; ///< The template.
};

} // namespace Dorevi
