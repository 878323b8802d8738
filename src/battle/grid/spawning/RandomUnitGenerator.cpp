/*
 * Filters out the taken cells, shuffles the rest and puts one copy of the prefab on each until the
 * cells or the requested number run out; both the limit and a unit's side come from the count
 * placed so far.
 */
#include "battle/grid/spawning/RandomUnitGenerator.h"

#include "battle/units/DoreviUnitBase.h"
#include "framework/core/extensions/ListExtensions.h"

using namespace Engine;

namespace Dorevi {

void RandomUnitGenerator::Describe(Class<RandomUnitGenerator>& type) {
    type.Required("UnitsParent", &RandomUnitGenerator::m_UnitsParent)
        .Required("UnitPrefab", &RandomUnitGenerator::m_UnitPrefab)
        .Required("Stack", &RandomUnitGenerator::m_Stack)
        .Field("NumberOfPlayers", &RandomUnitGenerator::m_NumberOfPlayers)
        .Field("UnitsPerPlayer", &RandomUnitGenerator::m_UnitsPerPlayer);
}
ENGINE_CLASS(RandomUnitGenerator, Component);

UnitList RandomUnitGenerator::SpawnUnits(const CellList& cells) {
    UnitList units;
    for (const Ref<Cell>& cell : Zelkra::ListExtensions::Shuffle(Filtered(cells, std::not_fn(&Cell::IsTaken)))) {
        if (CountOf(units) >= m_NumberOfPlayers * m_UnitsPerPlayer) {
            break;
        }
        const Ref<DoreviUnitBase> unit = Instantiate(m_UnitPrefab, m_UnitsParent);
        unit->SetUnit(m_Stack.Clone());
        // The count does not include this unit yet, so with 2 players of 3 units, counts 0 to 2
        // give side 0 and 3 to 5 give side 1. With zero units per player the limit is zero, and
        // the loop breaks before this division.
        unit->SetPlayerNumber(CountOf(units) / m_UnitsPerPlayer);
        unit->Initialize();
        unit->SetFrontCell(cells, cell);
        unit->GetTransform()->SetPosition(cell->GetTransform()->Position());
        cell->SetTaken(true);
        units.push_back(unit);
    }
    return units;
}

void RandomUnitGenerator::Refuse() {
    throw Error("A RandomUnitGenerator cannot run a battle; use a DoreviCardsUnitGenerator.");
}

} // namespace Dorevi
