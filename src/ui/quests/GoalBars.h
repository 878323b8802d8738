/*
 * Declares two goal bars on a common base, which differ in where their goal comes from. One keeps
 * the goal it was handed and announces claims to its owner; the other looks up the current goal
 * through the goal system whenever it is asked.
 */
#pragma once

#include "economy/quests/DoreviGoal.h"
#include "framework/assets/IdTables.h"
#include "framework/goals/GoalFillBar.h"

namespace Dorevi {

/// One entry of a list of goals: in progress, finished or claimed.
class DailyGoalPrefab final : public Zelkra::GoalFillBar<DoreviGoal> {
public:
    static void Describe(Engine::Class<DailyGoalPrefab>& type);

    // Needs a goal that is not null, as it is dereferenced at once. The rewards are only read
    // during the call, so a temporary will do.
    void SetGoal(std::shared_ptr<DoreviGoalValue> goal, const Zelkra::RewardPreview& possibleRewards);
    std::shared_ptr<DoreviGoalValue> GetGoal() const override { return m_Goal; }

    // Raised before the bar updates and redraws itself. A handler may call `SetGoal` on this same
    // entry.
    Engine::Event<DoreviGoalValue&> OnClaimClick;

private:
    // False until `SetGoal` has been called.
    bool IsActive() const override { return m_Goal != nullptr; }
    std::string GetGoalCaption(const DoreviGoal& goal) const override { return goal.Name(); }
    std::string GetGoalDescription(const DoreviGoal& goal) const override { return goal.Description(); }
    void Claim() override;
    void SetClaimLable(const DoreviGoalValue& goal) override;
    void ShowReward(const DoreviGoal& goal, const Zelkra::RewardPreview& preview);

    Engine::Ref<Engine::Image> m_RewardIcon;
    Engine::Ref<Engine::Text> m_RewardCountText;
    Engine::Ref<Engine::Image> m_PanelImage;
    Engine::Ref<Zelkra::ProgressStateBasedGraphic> m_PanelGraphics;
    // Shown while the goal is claimed and hidden otherwise; the parts in the next list do the
    // reverse.
    std::vector<Engine::Ref<Engine::SceneObject>> m_ActivateOnClaimed;
    std::vector<Engine::Ref<Engine::SceneObject>> m_DeactivateOnClaimed;
    // Shared with the list it came from, so progress made there is seen here without another
    // `SetGoal`.
    std::shared_ptr<DoreviGoalValue> m_Goal;
};

/// The current goal of the chain.
class DoreviGoalFillBar final : public Zelkra::GoalFillBar<DoreviGoal> {
public:
    static void Describe(Engine::Class<DoreviGoalFillBar>& type);

private:
    bool IsActive() const override;
    std::shared_ptr<DoreviGoalValue> GetGoal() const override;
    std::string GetGoalCaption(const DoreviGoal& goal) const override;
    std::string GetGoalDescription(const DoreviGoal& goal) const override { return GetGoalCaption(goal); }
    void Init() override;
    void Claim() override;
    void Refresh(const DoreviGoalValue& goal) override;
    void WhenEnabled() override;

    Engine::Ref<Engine::Image> m_RewardIcon;
};

} // namespace Dorevi
