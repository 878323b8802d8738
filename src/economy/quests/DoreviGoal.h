#pragma once

#include "framework/assets/RuntimeSet.h"
#include "framework/goals/Goal.h"
#include "framework/rewards/RewardAmount.h"

namespace Dorevi {

class DoreviRewardChest;

/// A goal with a reward that grows with the arena rank. docs/quests.md shows how to write one.
class DoreviGoal final : public Zelkra::Goal {
public:
    static void Describe(Engine::Class<DoreviGoal>& type);

    /// These two are for the player's present rank.
    Zelkra::RewardPreview PossibleRewards() const;
    Zelkra::RewardList DrawRewards() const;

    bool ShowAsChest = false; ///< Its reward is shown, and opened, as the chest.
    bool CanDoubleRewards = false;
    bool OvverideRewardGraphic = false;
    Engine::Ref<Engine::Sprite> RewardGraphic;
    Engine::Ref<DoreviRewardChest> RewardChest;
};

using DoreviGoalValue = Zelkra::GoalValue<DoreviGoal>;
using DoreviGoalList = Zelkra::GoalList<DoreviGoal>;

class ActiveGoalsRuntimeSet final : public Zelkra::RuntimeSet<Engine::Ref<DoreviGoal>> {
public:
    static void Describe(Engine::Class<ActiveGoalsRuntimeSet>& type);
};

} // namespace Dorevi
