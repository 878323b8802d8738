/*
 * Describes prepared enemy armies and their leaders to the engine, and gathers the rewards of a
 * fight. `PossibleRewards` is not among the described fields, for it is filled at run time.
 */
#include "profile/army/BattleSetup.h"

#include "economy/rewards/RewardSetups.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/heroes/Hero.h"

namespace Dorevi {

void UnitSetup::Describe(Engine::Class<UnitSetup>& type) {
    type.Required("Unit", &UnitSetup::Unit).Field("Level", &UnitSetup::Level).Field("SlotCount", &UnitSetup::SlotCount);
}

void BattleSetup::Describe(Engine::Class<BattleSetup>& type) {
    type.Field("UnitSetup", &BattleSetup::UnitSetup).Field("Power", &BattleSetup::Power);
}

// An empty list leaves an empty collection, not null as after `ClearRewards`. Each setup is cloned
// first, so the collection is never handed the caller's own.
void BattleSetup::AddRewards(const std::vector<Engine::Ref<IRewardSetup>>& rewards) {
    PossibleRewards = std::make_shared<RewardsSetupCollection>();
    for (const Engine::Ref<IRewardSetup>& reward : rewards) {
        PossibleRewards->AddRewards(*reward->Clone());
    }
}

void HeroSetup::Describe(Engine::Class<HeroSetup>& type) {
    type.Field("Hero", &HeroSetup::Hero)
        .Field("Level", &HeroSetup::Level)
        .Field("CastChance", &HeroSetup::CastChance)
        .Field("SpellBook", &HeroSetup::SpellBook);
}

} // namespace Dorevi
