/*
 * Follows one battle through the events of the machine and the aggregator, and turns it into lines
 * of text, a result and error messages. Each change of unit and each end of a turn sets off a
 * check of the whole field, which reads the battle but changes nothing in it.
 */
#include "playtest/battles/Referee.h"

#include "battle/grid/Obstacle.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "framework/events/IEventAggregator.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

Referee::Referee(Ref<GridCombatStateMachine> machine, Zelkra::IEventAggregator& events) : m_Machine(machine) {
    machine->UnitChanged.Subscribe(this, &Referee::OnPlay);
    machine->TurnEnded.Subscribe(this, &Referee::CheckField);
    machine->UnitAttcaked.Subscribe(this, &Referee::OnHit);
    machine->SpellCast.Subscribe(this, [this](HeroSpellCastArgs cast) {
        m_Record.push_back(Format("player {0} casts {1}", cast.Hero->PlayerNumber(), cast.Spell->Spell->AssetName()));
    });
    // The event is copied, so the result outlives the announcement. Until then m_Result is empty,
    // which tells whoever steps the battle to go on.
    events.Register<CombatEndedEvent>(this, [this](const CombatEndedEvent& ended) { m_Result = ended; });
}

void Referee::OnPlay() {
    CheckField();
    const Ref<IUnit> unit = m_Machine->CurrentPlayingUnit();
    m_Record.push_back(Format("round {0}: {1} x {2} at {3}", m_Machine->CurrentTurn(), unit->UnitStackCount(),
                              unit->Identification(), unit->FrontCell()->ToString()));
}

void Referee::OnHit(AttackEventArgs hit) {
    m_Record.push_back(Format("{0} is hit: {1}", hit.Defender->Identification(), hit.Damage.ToString()));
}

void Referee::CheckField() const {
    // A cell goes in once for each occupant, so that two units on one cell count as 2 there.
    CellList occupied;
    for (const Ref<ObstaclePrefab>& obstacle : m_Machine->Obstacles()) {
        std::ranges::copy(obstacle->OccupiedCells(), std::back_inserter(occupied));
    }
    for (const Ref<IUnit>& unit : m_Machine->Units()) {
        std::ranges::copy(unit->OccupiedCells(), std::back_inserter(occupied));
        // A part off the grid is a null cell, which the count over the grid's cells would not
        // show, so it is looked for here.
        if (unit->UnitStackCount() <= 0 || unit->CurrentHealth() <= 0 || Contains(unit->OccupiedCells(), nullptr)) {
            Console::Error(Format("{0} is in play with {1} creatures and {2} health, or half off the grid.",
                                  unit->Identification(), unit->UnitStackCount(), unit->CurrentHealth()));
        }
    }
    for (const Ref<Cell>& cell : m_Machine->Cells()) {
        const auto occupants = std::ranges::count(occupied, cell);
        // A taken cell must have one occupant and a free one none. Two units on a cell fail with 2
        // against 1, and a cell still taken after its unit has left fails with 0 against 1.
        if (occupants != (cell->IsTaken() ? 1 : 0)) {
            Console::Error(Format("The {0} cell {1} has {2} occupants.", cell->IsTaken() ? "taken" : "free",
                                  cell->ToString(), occupants));
        }
    }
    // The partial result can be asked for while the battle goes on. Zero is fine for both mana and
    // losses.
    for (const int side : {0, 1}) {
        const auto isNegative = [](const auto& losses) { return losses->Count() < 0; };
        if (m_Machine->GetPlayer(side)->PlayerHero()->CurrentMana() < 0 ||
            std::ranges::any_of(m_Machine->GetPartialResult(side)->UnitState, isNegative)) {
            Console::Error(Format("The mana or the losses of player {0} are negative.", side));
        }
    }
}

} // namespace Playtest
