/*
 * Gives the player rewards, chests, trophies and fight results without playing for them, by
 * calling the game's own services and raising its events. Chests are looked up in the content by
 * the name in the script. The handlers return without waiting for the game to show anything, so a
 * script that checks the outcome has to wait for it itself.
 */
#include "economy/RewardEvents.h"
#include "economy/chests/DoreviChestSlotsService.h"
#include "economy/chests/DoreviRewardChest.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "playtest/Script.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/BattleResult.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace Playtest {
namespace {

// The rewards are worked out for the arena rank the player has now. Any second word marks them as
// coming from a quest; with the chest alone the source is the chest.
void Reward(Game&, const Arguments& arguments) {
    const Ref<DoreviRewardChest> chest = Content::Get<DoreviRewardChest>(arguments.Word(0));
    const int rank = GetService<IBattleProgressService>()->ArenaRank();
    GetService<IEventAggregator>()->Trigger(
        RewardsAcquiredEvent{.Rewards = GetService<IDoreviRewardService>()->GetRewards(*chest, rank),
                             .Source = arguments.Count() > 1 ? RewardSource::Quest : RewardSource::Chest,
                             .SourceId = chest->Id()});
}

/// Drops a chest into the slots, as a won battle does.
void WinChest(Game&, const Arguments& arguments) {
    const RewardChest chest = Content::Get<DoreviRewardChest>(arguments.Word(0))->Chest;
    GetService<IEventAggregator>()->Trigger(RewardChestAccuiredEvent{.Chest = chest});
    GetService<IDoreviChestSlotsService>()->SetChestReward(chest);
}

void AddTrophies(Game&, const Arguments& arguments) {
    GetService<IPlayerDetails>()->AddScore(arguments.Whole(0));
}

void WipeOut(Game&, const Arguments& arguments) {
    // One entry per stack, each without a unit and with 0: an argument of 3 gives three entries,
    // and 0 leaves the list empty.
    AfterFightResultEvent fight;
    for (int stack = 0; stack < arguments.Whole(0); ++stack) {
        fight.PlayerTwoResult.UnitState.push_back(std::make_shared<UnitCombat>(nullptr, 0));
    }
    // Logged before the event is raised, so listeners to the event run when the result is already
    // in.
    GetService<IBattleProgressService>()->LogResult(true);
    GetService<IEventAggregator>()->Trigger(fight);
}

const Added s_Steps(Step{"reward", "CHEST [quest]", Reward}, Step{"chest", "CHEST", WinChest},
                    Step{"trophies", "N", AddTrophies}, Step{"wipe-out", "STACKS", WipeOut});

} // namespace
} // namespace Playtest
