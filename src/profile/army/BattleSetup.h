#pragma once

#include "battle/spells/HeroSpell.h"

namespace Dorevi {

class Hero;
class IRewardSetup;
class RewardsSetupCollection;
class UnitDefinition;

/// One kind of creature in a prepared enemy army.
struct UnitSetup {
    static void Describe(Engine::Class<UnitSetup>& type);

    Engine::Ref<UnitDefinition> Unit;
    int Level = 1;     ///< The base level, from which the army generator takes off for rarity.
    int SlotCount = 1; ///< How many stacks of it there may be.
};

/// The enemy army of a fight on the map.
struct BattleSetup {
    static void Describe(Engine::Class<BattleSetup>& type);

    /// Makes copies of these the possible rewards, in place of any earlier ones.
    void AddRewards(const std::vector<Engine::Ref<IRewardSetup>>& rewards);
    void ClearRewards() { PossibleRewards.reset(); }

    std::vector<Dorevi::UnitSetup> UnitSetup;
    float Power = 0;                                         ///< At which the army generator aims.
    std::shared_ptr<RewardsSetupCollection> PossibleRewards; ///< Gathered just before the fight.
};

/// Who leads that army.
struct HeroSetup {
    static void Describe(Engine::Class<HeroSetup>& type);

    Engine::Ref<Dorevi::Hero> Hero; ///< None for creatures without a leader.
    int Level = 1;
    float CastChance = 0; ///< In percent.
    std::vector<HeroSpellSetup> SpellBook;
};

} // namespace Dorevi
