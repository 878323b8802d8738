#pragma once

#include "battle/grid/spawning/IUnitGenerator.h"
#include "battle/units/UnitTemplate.h"

namespace Dorevi {

class DoreviUnitBase;

/// Scatters copies of one unit over the free cells, for trying a grid out. It deploys no armies and keeps no pool, so
/// all but `SpawnUnits` throw.
class RandomUnitGenerator final : public Engine::Component, public virtual IUnitGenerator {
public:
    static void Describe(Engine::Class<RandomUnitGenerator>& type);

    /// For one side after the other, as far as the free cells last.
    UnitList SpawnUnits(const CellList& cells) override;

    void Init(const ICellHolder&) override { Refuse(); }
    UnitList SpawnPlayerUnits(const CellList&, const PlayerSetups&) override { Refuse(); }
    void DestroyUnit(Engine::Ref<IUnit>) override { Refuse(); }

private:
    [[noreturn]] static void Refuse();

    Engine::Ref<Engine::Transform> m_UnitsParent;
    Engine::Ref<DoreviUnitBase> m_UnitPrefab;
    UnitStack m_Stack; ///< Each unit gets a copy.
    int m_NumberOfPlayers = 0;
    int m_UnitsPerPlayer = 0;
};

} // namespace Dorevi
