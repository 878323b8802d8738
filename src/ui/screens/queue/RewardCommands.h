/*
 * Defines the commands that show rewards or a new arena and remember them until then. The concrete
 * ones override ShowScreen to pass their stored data to the popup, while the inherited Process
 * opens it and waits. As debtors they report what is still unpaid through AddOwed, so a save made
 * while they are queued keeps it.
 */
#pragma once

#include "framework/rewards/RewardChest.h"
#include "profile/ProfileEvents.h"
#include "ui/popups/NewArenaPopup.h"
#include "ui/rewards/opening/ChestRewardPopup.h"
#include "ui/screens/queue/OwedRewards.h"
#include "ui/screens/queue/ScreenCommands.h"

namespace Dorevi {

/// It holds the queue for as long as the popup is open, whatever its time-out: the next bundle would take this one's
/// place.
class ShowRewardsCommand : public ShowPopupCommand<ChestRewardPopup>, public virtual IRewardDebtor {
public:
    ShowRewardsCommand(IDoreviGameContext& context, Zelkra::RewardList rewards)
        : ShowPopupCommand(context), m_Rewards(std::move(rewards)) {}

    // The empty token replaces the queue's, so the time-out never gets here and OnCancelled does
    // not close the popup.
    Engine::Task<bool> Process(Engine::CancellationToken) override { return ShowPopupCommand::Process({}); }
    void AddOwed(OwedRewards& owed) const override { owed.Add(m_Rewards); }

protected:
    Zelkra::RewardList m_Rewards;
};

class ShowChestOpenCommand final : public ShowRewardsCommand {
public:
    ShowChestOpenCommand(IDoreviGameContext& context, Zelkra::RewardList rewards,
                         Engine::Ref<Zelkra::RewardChestType> chest)
        : ShowRewardsCommand(context, std::move(rewards)), m_Chest(std::move(chest)) {}

private:
    Engine::Ref<ChestRewardPopup> ShowScreen() override;

    Engine::Ref<Zelkra::RewardChestType> m_Chest;
};

class ShowRewardsGainCommand final : public ShowRewardsCommand {
public:
    ShowRewardsGainCommand(IDoreviGameContext& context, Zelkra::RewardList rewards, bool doubleRewards)
        : ShowRewardsCommand(context, std::move(rewards)), m_DoubleRewards(doubleRewards) {}

private:
    Engine::Ref<ChestRewardPopup> ShowScreen() override;

    // MainUIController sets it for rewards from a quest.
    bool m_DoubleRewards;
};

class ShowNewArenaReachedPopupCommand final : public ShowPopupCommand<NewArenaPopup>, public virtual IRewardDebtor {
public:
    ShowNewArenaReachedPopupCommand(IDoreviGameContext& context, const PlayerMovedArenaRankEvent& moveParams)
        : ShowPopupCommand(context), m_MoveParams(moveParams) {}

    void AddOwed(OwedRewards& owed) const override;

private:
    Engine::Ref<NewArenaPopup> ShowScreen() override;
    // Replaces the base's ClosePopup: at the time-out the current view is left through its own
    // Back.
    void OnCancelled() override { m_ScreenManager->CurrentScreen()->Back(); }

    // A copy, since the command may wait in the queue long after the event.
    PlayerMovedArenaRankEvent m_MoveParams;
};

} // namespace Dorevi
