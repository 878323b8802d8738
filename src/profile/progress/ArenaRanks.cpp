/*
 * Finds the row of the arena table that fits a rank or an army power. Lookups by rank share
 * FindRank, and the two final classes differ in how they treat a rank without a row: one falls
 * back on a row it has, the other throws. The pointers and references handed out lead into
 * RanksDefinition, so they hold only while that vector is unchanged.
 */
#include "profile/progress/ArenaRanks.h"

using namespace Engine;

namespace Dorevi {

void RankProgressDefinition::Describe(Class<RankProgressDefinition>& type) {
    type.Field("Rank", &RankProgressDefinition::Rank)
        .Field("TrophiesFrom", &RankProgressDefinition::TrophiesFrom)
        .Field("TrophiesTo", &RankProgressDefinition::TrophiesTo)
        .Field("WinRate", &RankProgressDefinition::WinRate)
        .Field("LoseRate", &RankProgressDefinition::LoseRate)
        .Field("OponentRange", &RankProgressDefinition::OponentRange);
}

void ArenaRankTable::Describe(Class<ArenaRankTable>& type) {
    type.Required("RanksDefinition", &ArenaRankTable::RanksDefinition);
}
ENGINE_CLASS(ArenaRankTable, Asset);
ENGINE_CLASS(ArenaRankConfiguration, ArenaRankTable);
ENGINE_CLASS(ArenaProggresConfiguration, ArenaRankTable);

void ArenaRankTable::CheckContent(std::vector<std::string>& problems) const {
    // Reports a duplicate as a content problem, without the exception that FindRank throws for it.
    if (auto problem = DuplicateRank()) {
        problems.push_back(std::move(*problem));
    }
}

const RankProgressDefinition* ArenaRankTable::FindRank(int rank) const {
    // Checked on each lookup, whichever rank is asked for, so one doubled rank makes the whole
    // table unusable by rank.
    if (const auto problem = DuplicateRank()) {
        throw ArgumentError(*problem);
    }
    return FindIf(RanksDefinition, [&](const RankProgressDefinition& row) { return row.Rank == rank; });
}

std::optional<std::string> ArenaRankTable::DuplicateRank() const {
    for (const RankProgressDefinition& row : RanksDefinition) {
        // A row counts itself, so a unique rank gives 1 and only a second row gives more.
        if (std::ranges::count(RanksDefinition, row.Rank, &RankProgressDefinition::Rank) > 1) {
            return Format("{0} has two rows for rank {1}.", AssetName(), row.Rank);
        }
    }
    return std::nullopt;
}

const RankProgressDefinition& ArenaRankConfiguration::GetRange(int rank) const {
    const RankProgressDefinition* row = FindRank(rank);
    // Last by position, not by highest rank. With no rows at all, size() - 1 wraps round and at()
    // throws.
    return row ? *row : RanksDefinition.at(RanksDefinition.size() - 1);
}

const RankProgressDefinition* ArenaRankConfiguration::GetRankFromArmyPower(float power) const {
    return FindIf(RanksDefinition, [&](const RankProgressDefinition& row) {
        // Both ends count as inside: for ranges 100 to 200 and 200 to 300, a power of 200 gives
        // the first row. Duplicate ranks are not checked on this path.
        return ArenaRankRange{row.Rank, row.OponentRange.x, row.OponentRange.y}.IsInRange(power);
    });
}

const RankProgressDefinition& ArenaProggresConfiguration::GetRankDefinition(int rank) const {
    if (const RankProgressDefinition* row = FindRank(rank)) {
        return *row;
    }
    throw ArgumentError(Format("Trying to obtain rank definition of non deifend rank {0}", rank));
}

} // namespace Dorevi
