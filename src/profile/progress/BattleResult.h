#pragma once

#include "profile/progress/BattleStatistics.h"

namespace Dorevi {

class RewardsSetupCollection;

enum class BattleSource { Arena, Map, Campaign };
ENGINE_ENUM(BattleSource, Arena, Map, Campaign);

struct BattleResult {
    BattleStatistics BattleStats;
    BattleSource Source = BattleSource::Arena;
    std::shared_ptr<RewardsSetupCollection> RewardsObtained;
};

/// The popup with a fight's result has closed.
struct AfterFightResultEvent : Zelkra::IEvent {
    BattleResult Result;
    PlayerResult PlayerOneResult; ///< The player's.
    PlayerResult PlayerTwoResult;
};

} // namespace Dorevi
