/*
 * Looks up what an arena rank allows in a table of content rows. Searches run from the first row
 * and fall back to the last, so the table must not be empty, and its order decides which row wins.
 */
#include "profile/heroes/HeroConfigurations.h"

#include "roster/heroes/IPlayerHero.h"

using namespace Engine;

namespace Dorevi {

void RankHeroSlostsCount::Describe(Class<RankHeroSlostsCount>& type) {
    type.Field("Rank", &RankHeroSlostsCount::Rank)
        .Field("UnitSlots", &RankHeroSlostsCount::UnitSlots)
        .Field("SpellSlots", &RankHeroSlostsCount::SpellSlots);
}

void HeroConfigurations::Describe(Class<HeroConfigurations>& type) {
    type.Required("RankSlotConfiguration", &HeroConfigurations::RankSlotConfiguration);
}
ENGINE_CLASS(HeroConfigurations, Asset);

const RankHeroSlostsCount& HeroConfigurations::GetRankSlotConfig(int rank) const {
    const auto* row = FindIf(RankSlotConfiguration, [&](const auto& each) { return rank <= 0 || each.Rank == rank; });
    return row ? *row : LastRow();
}

int HeroConfigurations::GetManaFillTime(const IPlayerHero& hero) const {
    // The time falls by 2 a level between its bounds: 15 up to level 7, 14 at level 8, and 2 from
    // level 14 on.
    return Clamp(30 - 2 * hero.Level(), 2, 15);
}

int HeroConfigurations::UnlockRank(int RankHeroSlostsCount::* slots, int index) const {
    // The index counts from 0, so index 2 needs a row with at least 3 slots.
    const auto* row = FindIf(RankSlotConfiguration, [&](const auto& each) { return each.*slots > index; });
    return (row ? *row : LastRow()).Rank;
}

const RankHeroSlostsCount& HeroConfigurations::LastRow() const {
    return RankSlotConfiguration.at(RankSlotConfiguration.size() - 1);
}

} // namespace Dorevi
