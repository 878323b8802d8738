/*
 * Opens the reward and arena popups with what each command has stored, once its turn comes.
 */
#include "ui/screens/queue/RewardCommands.h"

#include "economy/chests/IRewardChestService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

Ref<ChestRewardPopup> ShowChestOpenCommand::ShowScreen() {
    // Whether the chest can be doubled is asked on opening, not when the command was queued.
    return ShowRewardsCommand::ShowScreen()->WithParams(
        m_Rewards, m_Chest, GetService<IRewardChestService>()->DoubleRewardsAvailable(m_Chest));
}

Ref<ChestRewardPopup> ShowRewardsGainCommand::ShowScreen() {
    return ShowRewardsCommand::ShowScreen()->WithParams(m_Rewards, m_DoubleRewards, "goal");
}

void ShowNewArenaReachedPopupCommand::AddOwed(OwedRewards& owed) const {
    // A move that reaches no new arena owes nothing.
    if (m_MoveParams.IsNewArena) {
        owed.NewArenas.push_back(m_MoveParams.MovedTo);
    }
}

Ref<NewArenaPopup> ShowNewArenaReachedPopupCommand::ShowScreen() {
    return ShowPopupCommand::ShowScreen()->WithParams(m_MoveParams);
}

} // namespace Dorevi
