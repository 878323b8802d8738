#pragma once

#include "framework/currencies/CurrencyChange.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "ui/screens/queue/RewardCommands.h"

namespace Engine {
class Text;
}

namespace Dorevi {

class ArenaLeadearboardRewardsConfig;
class LeaderboarRewardsPanel;

/// The player's final place. Its rewards are paid once: on `Claim`, at the press of Back, or on any other close.
class LeaderboardLeagueEndedPopup final : public Zelkra::BasePopupScreen, public virtual IRewardDebtor {
public:
    static void Describe(Engine::Class<LeaderboardLeagueEndedPopup>& type);

    /// `leaderboardRank` is the arena rank of the table.
    Engine::Ref<LeaderboardLeagueEndedPopup> WithParams(int playerLeaderboardRank, int leaderboardRank);
    void Claim();
    void Back() override;
    void AddOwed(OwedRewards& owed) const override;

private:
    void OnClosed() override { PayWhatIsOwed(); }
    void PayWhatIsOwed();

    Engine::Ref<ArenaLeadearboardRewardsConfig> m_LeaderboardRewards;
    Engine::Ref<LeaderboarRewardsPanel> m_RewardsPanel;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::Transform> m_TargetForGraphics; ///< Where the icons fly.
    std::vector<Zelkra::CurrencyChange> m_Owed;
};

class ShowLeagueEndedPopupCommand final : public ShowPopupCommand<LeaderboardLeagueEndedPopup>,
                                          public virtual IRewardDebtor {
public:
    ShowLeagueEndedPopupCommand(IDoreviGameContext& context, LeaderboardFinishedArgs result,
                                Engine::Ref<ArenaLeadearboardRewardsConfig> rewards);

    void AddOwed(OwedRewards& owed) const override;

private:
    Engine::Ref<LeaderboardLeagueEndedPopup> ShowScreen() override;
    void OnCancelled() override { m_ScreenManager->CurrentScreen()->Back(); }

    LeaderboardFinishedArgs m_LeagueEndedRank;
    Engine::Ref<ArenaLeadearboardRewardsConfig> m_Rewards;
};

} // namespace Dorevi
