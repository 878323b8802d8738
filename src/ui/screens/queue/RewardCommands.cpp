#include "ui/screens/queue/RewardCommands.h"

#include "economy/chests/IRewardChestService.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "framework/rewards/RewardAmountService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

void Grant(const RewardList& rewards) {
    const auto services = GetService<IRewardAmountServiceFactory>();
    for (const auto& reward : rewards) {
        services->GetService(*reward)->Claim(*reward);
    }
}

} // namespace

void ShowRewardsCommand::GrantUnseen() {
    Grant(m_Rewards);
}

Ref<ChestRewardPopup> ShowChestOpenCommand::ShowScreen() {
    return ShowRewardsCommand::ShowScreen()->WithParams(
        m_Rewards, m_Chest, GetService<IRewardChestService>()->DoubleRewardsAvailable(m_Chest));
}

Ref<ChestRewardPopup> ShowRewardsGainCommand::ShowScreen() {
    return ShowRewardsCommand::ShowScreen()->WithParams(m_Rewards, m_DoubleRewards, "goal");
}

void ShowNewArenaReachedPopupCommand::GrantUnseen() {
    if (m_MoveParams.IsNewArena) {
        Grant(GetService<IArenaRankRewardsService>()->GetRewards(m_MoveParams.MovedTo));
    }
}

Ref<NewArenaPopup> ShowNewArenaReachedPopupCommand::ShowScreen() {
    return ShowPopupCommand::ShowScreen()->WithParams(m_MoveParams);
}

} // namespace Dorevi
