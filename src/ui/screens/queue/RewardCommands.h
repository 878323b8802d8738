#pragma once

#include "framework/rewards/RewardChest.h"
#include "profile/ProfileEvents.h"
#include "ui/popups/NewArenaPopup.h"
#include "ui/rewards/opening/ChestRewardPopup.h"
#include "ui/screens/queue/ScreenCommands.h"

namespace Dorevi {

/// A command whose popup gives the player something.
class IRewardingCommand {
public:
    virtual ~IRewardingCommand() = default;
    /// In place of `Process`, when the game quits before its turn.
    virtual void GrantUnseen() = 0;
};

/// It holds the queue for as long as the popup is open, whatever its time-out: the next bundle would take this one's
/// place.
class ShowRewardsCommand : public ShowPopupCommand<ChestRewardPopup>, public virtual IRewardingCommand {
public:
    ShowRewardsCommand(IDoreviGameContext& context, Zelkra::RewardList rewards)
        : ShowPopupCommand(context), m_Rewards(std::move(rewards)) {}

    Engine::Task<bool> Process(Engine::CancellationToken) override { return ShowPopupCommand::Process({}); }
    void GrantUnseen() override;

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

    bool m_DoubleRewards;
};

class ShowNewArenaReachedPopupCommand final : public ShowPopupCommand<NewArenaPopup>, public virtual IRewardingCommand {
public:
    ShowNewArenaReachedPopupCommand(IDoreviGameContext& context, const PlayerMovedArenaRankEvent& moveParams)
        : ShowPopupCommand(context), m_MoveParams(moveParams) {}

    void GrantUnseen() override;

private:
    Engine::Ref<NewArenaPopup> ShowScreen() override;
    void OnCancelled() override { m_ScreenManager->CurrentScreen()->Back(); }

    PlayerMovedArenaRankEvent m_MoveParams;
};

} // namespace Dorevi
