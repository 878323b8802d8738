#include "playtest/Registry.h"
#include "playtest/Script.h"
#include "economy/RewardEvents.h"
#include "economy/chests/DoreviChestSlotsService.h"
#include "economy/chests/DoreviRewardChest.h"

using namespace Engine;
using namespace Dorevi;

namespace Playtest {

namespace {

/// Drops a chest into the slots, as a won battle does.
void WinChest(Game&, const Arguments& arguments) {
    const Zelkra::RewardChest chest = Content::Get<DoreviRewardChest>(arguments.Word(0))->Chest;
    GetService<Zelkra::IEventAggregator>()->Trigger(RewardChestAccuiredEvent{.Chest = chest});
    GetService<IDoreviChestSlotsService>()->SetChestReward(chest);
}

const Added s_Step(Step{"chest", "CHEST", &WinChest});

} // namespace

} // namespace Playtest
