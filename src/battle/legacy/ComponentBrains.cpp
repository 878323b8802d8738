/*
 * Starts a side's turn from a scene component, either by waiting for input or by playing the units
 * automatically. For the automatic side, `PlaySide` takes the units one by one; each strikes from
 * where it stands, or first approaches a cell from which it could strike. `PlayAsync` does not
 * wait for any of this, so its end says nothing about the end of the turn, which comes with the
 * machine's `EndTurn`.
 */
#include "battle/legacy/ComponentBrains.h"

#include "battle/turns/input/CellGridState.h"
#include "battle/units/IUnit.h"

using namespace Engine;

namespace Dorevi {

namespace {

constexpr float SecondsAfterStrike = 0.5f;

} // namespace

void ComponentPlayerBrain::Describe(Class<ComponentPlayerBrain>& type) {
    type.Field("PlayerNumber", &ComponentPlayerBrain::m_PlayerNumber);
}
ENGINE_CLASS(ComponentPlayerBrain, Component);
ENGINE_CLASS(HumanPlayerBrain, ComponentPlayerBrain);
ENGINE_CLASS(NaiveAiPlayerBrain, ComponentPlayerBrain);

Task<> HumanPlayerBrain::PlayAsync(Ref<ICombatStateMachine> machine, CancellationToken) {
    machine->TransitionState(std::make_shared<CellGridStateWaitingForInput>(machine));
    co_return;
}

Task<> NaiveAiPlayerBrain::PlayAsync(Ref<ICombatStateMachine> machine, CancellationToken) {
    machine->TransitionState(std::make_shared<CellGridStateAiTurn>(machine));
    m_Machine = machine;
    // A pass still under way is kept, and no second one starts beside it. The task is held in a
    // member because this method ends without awaiting it.
    if (m_Routine.IsDone()) {
        m_Routine = PlaySide();
    }
    co_return;
}

Task<> NaiveAiPlayerBrain::PlaySide() {
    UnitList units =
        Filtered(m_Machine->Units(), [&](const Ref<IUnit>& unit) { return unit->PlayerNumber() == PlayerNumber(); });
    // Room is counted once, before anyone moves: a unit with 5 traversable neighbours goes before
    // one with 2, even if a move changes those numbers later.
    SortByDescending(units, [&](const Ref<IUnit>& unit) {
        return std::ranges::count_if(unit->FrontCell()->GetNeighbours(m_Machine->Cells()),
                                     [&](const Ref<Cell>& cell) { return unit->IsCellTraversable(cell); });
    });
    for (const Ref<IUnit>& unit : units) {
        // `units` was copied before the first action, so a unit that has since left the machine's
        // list is skipped.
        if (Contains(m_Machine->Units(), unit)) {
            co_await PlayUnit(unit);
        }
    }
    m_Machine->EndTurn();
}

Task<> NaiveAiPlayerBrain::PlayUnit(Ref<IUnit> unit) {
    UnitList enemies = EnemiesInReach(*unit, unit->FrontCell());
    const int target = m_Random.Range(0, CountOf(enemies));
    if (enemies.empty()) {
        co_await Approach(unit);
        // Reach depends on the front cell, so it is worked out again after the approach. It may
        // still be empty, and then the unit does not strike.
        enemies = EnemiesInReach(*unit, unit->FrontCell());
    }
    if (!enemies.empty()) {
        co_await unit->DealDamage(enemies.at(target));
        co_await m_Machine->Wait(SecondsAfterStrike);
    }
}

Task<> NaiveAiPlayerBrain::Approach(Ref<IUnit> unit) {
    CellList cheapest;
    bool moved = false;
    for (const Ref<Cell>& destination : ChooseDestinations(*unit)) {
        // The unit keeps the paths of this search, so it is made anew from wherever it stands now.
        unit->GetAvailableDestinations(m_Machine->Cells());
        const CellList path = unit->FindPath(destination);
        if (path.empty()) {
            continue;
        }
        if (PathCost(path) <= unit->MovementPoints()) {
            co_await unit->Move(destination, path);
            // Too dear for now; the cheapest such path is kept in case no destination can be
            // reached.
            moved = true;
        } else if (cheapest.empty() || PathCost(path) < PathCost(cheapest)) {
            cheapest = path;
        }
    }
    // The path lists its destination first, so dropping from the front shortens it. With four
    // cells of cost 1 and 2 movement points, two are dropped and the unit goes to the third, or to
    // the fourth if it may not stop on the third.
    for (; !moved && !cheapest.empty(); cheapest.erase(cheapest.begin())) {
        if (PathCost(cheapest) <= unit->MovementPoints() && unit->IsCellMovableTo(cheapest.front())) {
            co_return co_await unit->Move(cheapest.front(), cheapest);
        }
    }
}

CellList NaiveAiPlayerBrain::ChooseDestinations(IUnit& unit) {
    CellList cells = Filtered(m_Machine->Cells(), [&](const Ref<Cell>& cell) {
        return unit.IsCellMovableTo(cell) && !EnemiesInReach(unit, cell).empty();
    });
    // A Fisher-Yates shuffle. The upper bound is exclusive, so `last + 1` lets a cell stay in its
    // place: for 3 cells it draws from 0 to 2, then from 0 to 1.
    for (int last = CountOf(cells) - 1; last > 0; --last) {
        std::swap(cells[last], cells[m_Random.Range(0, last + 1)]);
    }
    const CellList near = Filtered(
        cells, [&](const Ref<Cell>& cell) { return cell->GetDistance(unit.FrontCell()) <= unit.MovementPoints(); });
    // With nothing near, the front of the shuffled list is a random far cell, which gives
    // `Approach` a direction. With no cells at all the result is empty and the unit stays.
    return near.empty() && !cells.empty() ? CellList{cells.front()} : near;
}

UnitList NaiveAiPlayerBrain::EnemiesInReach(IUnit& unit, const Ref<Cell>& from) const {
    return Filtered(m_Machine->Units(), [&](const Ref<IUnit>& other) {
        return other->PlayerNumber() != PlayerNumber() && unit.CanAttackTargetFrom(other, from);
    });
}

} // namespace Dorevi
