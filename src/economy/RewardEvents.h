#pragma once

#include "framework/events/IEventAggregator.h"
#include "framework/rewards/RewardAmount.h"
#include "framework/rewards/RewardChest.h"

namespace Dorevi {

enum class RewardSource { Chest, Quest, Video, Shop, Battle };
ENGINE_ENUM(RewardSource, Chest, Quest, Video, Shop, Battle);

/// The one road by which a bundle of rewards reaches the player. The popup that shows them grants them.
struct RewardsAcquiredEvent : Zelkra::IEvent {
    Zelkra::RewardList Rewards;
    RewardSource Source = RewardSource::Chest;
    int SourceId = 0; ///< For a chest, its id in the catalogue.
    std::string SourceName;
};

/// A chest goes into the slots.
struct RewardChestAccuiredEvent : Zelkra::IEvent {
    Zelkra::RewardChest Chest;
};

/// The popup that opens the chest has been queued.
struct ChestOpenedEvent : Zelkra::IEvent {
    Zelkra::RewardChest Chest;
};

} // namespace Dorevi
