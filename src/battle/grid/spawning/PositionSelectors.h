#pragma once

#include "battle/grid/Cell.h"
#include "battle/turns/IPlayerSetup.h"

namespace Dorevi {

class UnitGeneratorSettings;

class IUnitSpawnPositionSelector {
public:
    virtual ~IUnitSpawnPositionSelector() = default;

    /// A different start cell for each stack, in their order.
    virtual CellList GetUnitCells(CellList playerCellRange, const StackList& playerUnits,
                                  const IPlayerSetup& playerSetup) const = 0;
};

/// Gives each stack a random cell in the band of rows that belongs to its army slot.
class UnitSpawnPositionSelector final : public virtual IUnitSpawnPositionSelector {
public:
    /// Throws if the range has no free cell left.
    CellList GetUnitCells(CellList playerCellRange, const StackList& playerUnits,
                          const IPlayerSetup& playerSetup) const override;
};

/// Puts the stacks, from the top down, in the rows of the pattern for their number; without one, in bands.
class StaticGenerationUnitPositionSelector final : public virtual IUnitSpawnPositionSelector {
public:
    explicit StaticGenerationUnitPositionSelector(Engine::Ref<UnitGeneratorSettings> settings)
        : m_Settings(std::move(settings)) {}

    CellList GetUnitCells(CellList playerCellRange, const StackList& playerUnits,
                          const IPlayerSetup& playerSetup) const override;

private:
    Engine::Ref<UnitGeneratorSettings> m_Settings;
};

/// The largest row among the cells, plus one.
int CountRows(const CellList& cells);

} // namespace Dorevi
