/*
 * Works out what a goal pays from its chest and the player's arena rank. The rank is looked up on
 * each call and not kept, so a preview made before a change of rank and a draw made after it can
 * use different definitions.
 */
#include "economy/quests/DoreviGoal.h"

#include "economy/chests/DoreviRewardChest.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "engine/render/Sprite.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

// The preview and the draw both come through here, which keeps them on the same definition as long
// as the rank stays the same.
const RankRewardsDefinition& AtPresentRank(const DoreviRewardChest& chest) {
    return chest.RankRewards.GetRankRewards(GetService<IBattleProgressService>()->ArenaRank());
}

} // namespace

void DoreviGoal::Describe(Class<DoreviGoal>& type) {
    type.Field("ShowAsChest", &DoreviGoal::ShowAsChest)
        .Field("CanDoubleRewards", &DoreviGoal::CanDoubleRewards)
        .Field("OvverideRewardGraphic", &DoreviGoal::OvverideRewardGraphic)
        .Field("RewardGraphic", &DoreviGoal::RewardGraphic)
        .Required("RewardChest", &DoreviGoal::RewardChest);
}
ENGINE_CLASS(DoreviGoal, Goal);

RewardPreview DoreviGoal::PossibleRewards() const {
    return GetService<IDoreviRewardService>()->GetRewardTypeCount(AtPresentRank(*RewardChest));
}

RewardList DoreviGoal::DrawRewards() const {
    return GetService<IDoreviRewardService>()->GetRewards(AtPresentRank(*RewardChest));
}

void ActiveGoalsRuntimeSet::Describe(Class<ActiveGoalsRuntimeSet>& type) {
    type.Include<RuntimeSet>();
}
ENGINE_CLASS(ActiveGoalsRuntimeSet, Asset);

} // namespace Dorevi
