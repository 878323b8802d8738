#pragma once

#include "engine/Engine.h"

namespace Dorevi {

struct RankProgressDefinition {
    static void Describe(Engine::Class<RankProgressDefinition>& type);

    int Rank = 0;
    int TrophiesFrom = 0;
    int TrophiesTo = 0;           ///< Where the next rank begins.
    int WinRate = 0;              ///< Trophies gained by a win.
    int LoseRate = 0;             ///< Trophies lost by a defeat.
    Engine::Vector2 OponentRange; ///< The army power of opponents, at the bottom and at the top of the rank.
};

struct ArenaRankRange {
    bool IsInRange(float number) const { return RangeFrom <= number && number <= RangeTo; }

    int Rank = 0;
    float RangeFrom = 0;
    float RangeTo = 0;
};

/// One row for each arena rank.
class ArenaRankTable : public Engine::Asset {
public:
    static void Describe(Engine::Class<ArenaRankTable>& type);

    void CheckContent(std::vector<std::string>& problems) const override;
    /// Whether the rank has a row, and so is one that a player can reach.
    bool HasRank(int rank) const { return FindRank(rank) != nullptr; }

    std::vector<RankProgressDefinition> RanksDefinition;

protected:
    /// None if the rank has no row. Throws if any rank has two.
    const RankProgressDefinition* FindRank(int rank) const;

private:
    std::optional<std::string> DuplicateRank() const;
};

class ArenaRankConfiguration final : public ArenaRankTable {
public:
    /// The last row, for a rank that has none.
    const RankProgressDefinition& GetRange(int rank) const;
    /// The first row whose opponents can have that power, or none.
    const RankProgressDefinition* GetRankFromArmyPower(float power) const;
};

/// The same table for callers to whom a rank without a row is an error.
class ArenaProggresConfiguration final : public ArenaRankTable {
public:
    const RankProgressDefinition& GetRankDefinition(int rank) const;
};

} // namespace Dorevi
