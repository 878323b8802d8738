/*
 * Fills a scrolling league table and moves it to the player's row. Initialize fetches the
 * leaderboard service and hands it to the rows as the scroller instantiates them, since they read
 * their scores from it. A derived screen then calls SetupScroller with one arena's rewards, so
 * Initialize must have run first.
 */
#include "ui/league/BaseLeadeboardScreen.h"

#include "framework/logging/Logging.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "ui/league/LeagueRewards.h"
#include "ui/league/PlayerLeaderboardRowScript.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void BaseLeadeboardScreen::Describe(Class<BaseLeadeboardScreen>& type) {
    type.Required("InfinityScroller", &BaseLeadeboardScreen::m_InfinityScroller)
        .Required("RangeRow", &BaseLeadeboardScreen::m_RangeRow);
}
ENGINE_CLASS(BaseLeadeboardScreen, ScreenView);

void BaseLeadeboardScreen::Initialize(IDoreviGameContext& context) {
    m_PlayerLeaderboardService = context.ServiceLocator().Require<IPlayerLeaderBoardService>();
    m_InfinityScroller->OnScrollItemInstantiated.Subscribe(this, [this](Ref<SceneObject> row) {
        row->GetComponent<PlayerLeaderboardRowScript>()->SetLeaderboard(m_PlayerLeaderboardService);
    });
}

void BaseLeadeboardScreen::SetupScroller(const RangeBasedRewards& rangeRewards) {
    // Made anew, because another arena's ranges may end elsewhere.
    std::vector<ScrollerItemSkip>& rewardRows = m_InfinityScroller->ScrollItemDetails()->CustomSkipItems;
    // The exchange empties the scroller's list before the loop starts, so no destroyed row stays
    // listed there.
    for (const ScrollerItemSkip& old : std::exchange(rewardRows, {})) {
        old.Object->Destroy();
    }
    for (const RangeRewardDefinition& range : rangeRewards.Ranges()) {
        const Ref<RangeRewardRow> row = Instantiate(m_RangeRow, m_InfinityScroller->GetScrollerDetails()->Content);
        row->SetRewards(range);
        // Places count from 1 and player rows from 0: in a range from 4 to 10 the last player sits
        // in row 9, and Index 10 puts the reward after it. A negative end is raised to 0.
        rewardRows.push_back({.Index = std::max(static_cast<int>(range.RangeEnd), 0), .Object = row->GetSceneObject()});
    }
    // The count covers the players alone; the reward rows reach the scroller through
    // CustomSkipItems.
    m_InfinityScroller->Setup(CountOf(m_PlayerLeaderboardService->LeaderBoard().Players));
    ScrollToPlayer();
}

void BaseLeadeboardScreen::ScrollToPlayer() {
    const int row = m_PlayerLeaderboardService->LeaderBoard().Player().Rank() - 1;
    LoggingConfiguration::GetLogger<BaseLeadeboardScreen>().Debug(
        "Scrolling to {0} current {1}", row,
        m_InfinityScroller->GetCurrentIndex() - m_InfinityScroller->ScrollItemDetails()->SkipItems());
    // Nothing lies above the first row, so the slide comes from row 1; the other branch would
    // start and end at 0.
    if (row == 0) {
        m_InfinityScroller->SlideFrom(1, 0, 0.3f);
    } else {
        // Starts up to four rows above the target: row 10 is reached from row 6, row 2 from row 0.
        m_InfinityScroller->SlideFrom(std::max(row - 4, 0), row, 0.6f);
    }
}

} // namespace Dorevi
