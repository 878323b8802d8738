/*
 * Runs one turn of a computer player and gives derived brains their tools for finding enemies and
 * moving. PlayAsync locks the board against clicks, pauses, prepares the current unit and leaves
 * the decisions to PlayUnit. Stopping early is done by throwing Canceled, which PlayAsync catches
 * to tidy up and then passes on. For movement, GetPotentialMoveDestinations ranks the cells and
 * MoveToDestination walks to the first one that the unit can pay for.
 */
#include "battle/brains/BaseAiPlayerBrain.h"

#include "battle/grid/UnitState.h"
#include "battle/turns/input/CellGridState.h"
#include "battle/units/IUnit.h"
#include "framework/core/time/TaskHelper.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<BaseAiPlayerBrain>();

constexpr float ThinkingSeconds = 0.2f;

} // namespace

BaseAiPlayerBrain::BaseAiPlayerBrain(Ref<IPowerCalculatorService> powerCalculator, int playerNumber)
    : m_PowerCalculator(std::move(powerCalculator)) {
    DoreviBasePlayerBrain::SetPlayer(playerNumber);
}

Task<> BaseAiPlayerBrain::PlayAsync(Battle machine, CancellationToken cancelToken) {
    // Taken before the first wait, so that the handler below can tell the end of the whole battle
    // from the end of just this turn.
    const CancellationToken battle = machine->BattleToken();
    machine->TransitionState(std::make_shared<CellGridStateAiTurn>(machine));
    machine->SetClickable(false);
    s_Log.Debug("AI player {0} Brain playing {1}", PlayerNumber(), ClassName());

    // Declared outside the try block so that the handler can see it. It is still null if the
    // cancellation comes during the first pause.
    Ref<IUnit> unit;
    try {
        co_await Think(machine, cancelToken);
        unit = co_await SetupPlayingUnit(machine);
        // Null means that the unit belongs to another player. Nothing is played then, but the
        // board becomes clickable again below.
        if (unit) {
            StopIfOver(machine, cancelToken);
            co_await PlayUnit(machine, unit, cancelToken);
            s_Log.Debug("AI player {0} unit {1} player {2} finished", PlayerNumber(), unit->Name(),
                        unit->PlayerNumber());
        }
    } catch (const Canceled&) {
        // When the battle itself was canceled, neither the board nor the unit is touched.
        if (!battle.IsCanceled()) {
            machine->SetClickable(true);
            // A unit with points left stays unfinished, for the next brain to use them.
            if (unit && unit->MovementPoints() <= 0 && !unit->CanAttack()) {
                // The language forbids co_await inside a catch handler, so this call is not
                // awaited.
                unit->OnUnitFinished(true);
            }
        }
        throw;
    }
    machine->SetClickable(true);
}

Task<> BaseAiPlayerBrain::Think(Battle machine, CancellationToken cancelToken) {
    co_await TaskHelper::DelayUnScaled(ThinkingSeconds, cancelToken);
    // The pause watches only the token, so a battle that finished in the meantime has to be
    // noticed here.
    StopIfOver(machine, cancelToken);
}

void BaseAiPlayerBrain::StopIfOver(Battle machine, const CancellationToken& cancelToken) {
    // Both reasons give the same exception. A finished battle whose own token is not canceled
    // therefore still gets its board unlocked by PlayAsync.
    if (cancelToken.IsCanceled() || machine->BattleFinished()) {
        throw Canceled();
    }
}

Task<Ref<IUnit>> BaseAiPlayerBrain::SetupPlayingUnit(Battle machine) {
    const Ref<IUnit> unit = machine->CurrentPlayingUnit();
    // This check comes before the unit is told of its turn, so another player's unit is left
    // unchanged.
    if (unit->PlayerNumber() != PlayerNumber()) {
        s_Log.Error("Something seriously wrong has happened player {0} chosen {1} from player {2}", PlayerNumber(),
                    unit->Name(), unit->PlayerNumber());
        co_return nullptr;
    }
    co_await unit->OnUnitTurnToPlay();
    s_Log.Debug("AI player {0} Unit playing {1} unit player {2}", PlayerNumber(), unit->Name(), unit->PlayerNumber());
    unit->TransitionState(std::make_shared<UnitStateNormal>(unit));
    co_return unit;
}

UnitList BaseAiPlayerBrain::GetEnemies(Battle machine) const {
    return Filtered(machine->Units(), [&](const Ref<IUnit>& unit) { return unit->PlayerNumber() != PlayerNumber(); });
}

// Returns cells in order of preference: attack cells within the reduced reach, nearest first, then
// available destinations by their closeness to the nearest attack cell. A cell may appear more
// than once, which does no harm because only the first affordable one is used.
CellList BaseAiPlayerBrain::GetPotentialMoveDestinations(Battle machine, Ref<IUnit> unit, int reduceDistance) const {
    const CellList movable =
        Filtered(machine->Cells(), [&](const Ref<Cell>& cell) { return unit->IsCellMovableTo(cell); });
    CellList attackCells;
    for (const Ref<IUnit>& enemy : GetEnemies(machine)) {
        std::ranges::copy_if(movable, std::back_inserter(attackCells),
                             [&](const Ref<Cell>& cell) { return unit->CanAttackTargetFrom(enemy, cell); });
    }
    // Without an attack cell there is nothing to approach, so even reachable cells are not
    // offered.
    if (attackCells.empty()) {
        return {};
    }

    const Ref<Cell> front = unit->FrontCell();
    SortBy(attackCells, [&](const Ref<Cell>& cell) { return cell->GetDistance(front); });
    const Ref<Cell> closestAttackCell = attackCells.front();
    CellList destinations = Filtered(attackCells, [&](const Ref<Cell>& cell) {
        // With 5 movement points and a reduction of 2, cells at a distance of 3 or less are kept.
        // This is only a first sieve, as the real path may be longer; MoveToDestination checks its
        // cost.
        return cell->GetDistance(front) <= unit->MovementPoints() - reduceDistance;
    });

    CellList approach = unit->GetAvailableDestinations(machine->Cells());
    SortBy(approach, [&](const Ref<Cell>& cell) { return cell->GetDistance(closestAttackCell); });
    destinations.insert(destinations.end(), approach.begin(), approach.end());
    return destinations;
}

// The list is taken by value, so the coroutine keeps its own copy while the move is under way. If
// no candidate is affordable, the unit simply stays where it is.
Task<> BaseAiPlayerBrain::MoveToDestination(Ref<IUnit> unit, CellList potentialDestinations) {
    for (const Ref<Cell>& candidate : potentialDestinations) {
        const CellList path = unit->FindPath(candidate);
        const int cost = PathCost(path);
        // With 4 points and path costs of 0, 6 and 3, the third candidate is chosen: a cost of 0
        // brings no movement, and 6 is too much.
        if (cost > 0 && cost <= unit->MovementPoints()) {
            const bool traced = s_Log.Wants(Logger::Level::Debug);
            if (traced) {
                s_Log.Debug("AI player {0} Unit {1} moving to potential cell {2}, front cell {3}", PlayerNumber(),
                            unit->Name(), candidate->ToString(), unit->FrontCell()->ToString());
            }
            co_await unit->Move(candidate, path);
            if (traced) {
                s_Log.Debug("Unit {0} player {1} moved to {2} front cell {3}", unit->Name(), unit->PlayerNumber(),
                            candidate->ToString(), unit->FrontCell()->ToString());
            }
            // One move per call: the remaining candidates were ranked from the old position.
            break;
        }
    }
}

} // namespace Dorevi
