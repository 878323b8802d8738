#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class IPlayerHero;

struct RankHeroSlostsCount {
    static void Describe(Engine::Class<RankHeroSlostsCount>& type);

    int Rank = 0;
    int UnitSlots = 0;
    int SpellSlots = 0;
};

/// How many stacks and spells a hero may take into battle at each arena rank.
class HeroConfigurations final : public Engine::Asset {
public:
    static void Describe(Engine::Class<HeroConfigurations>& type);

    /// The first row for rank 0 and below; the last for a rank that has none.
    const RankHeroSlostsCount& GetRankSlotConfig(int rank) const;
    int GetUnitSlotCount(int rank) const { return GetRankSlotConfig(rank).UnitSlots; }
    int GetSpelltSlotCount(int rank) const { return GetRankSlotConfig(rank).SpellSlots; }
    /// The rank that opens the slot at that position, counted from 0; the last rank if none does.
    int GetUnitSlotUnlockRank(int index) const { return UnlockRank(&RankHeroSlostsCount::UnitSlots, index); }
    int GetSpelltSlotUnlockRank(int index) const { return UnlockRank(&RankHeroSlostsCount::SpellSlots, index); }

    /// For one point of mana; the time is in seconds.
    int GetManaFillTime(const IPlayerHero& hero) const;
    int GetManaFillCost(const IPlayerHero&) const { return 1; }

    std::vector<RankHeroSlostsCount> RankSlotConfiguration;

private:
    int UnlockRank(int RankHeroSlostsCount::* slots, int index) const;
    const RankHeroSlostsCount& LastRow() const;
};

} // namespace Dorevi
