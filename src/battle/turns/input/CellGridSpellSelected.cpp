/*
 * Takes a chosen hero spell from aiming to casting. Entering the state either casts at once or
 * collects and marks the targets; a tap on an allowed one then sets it and casts, while a tap on a
 * cell or the interface ends the aiming. The cast runs as `m_Action`, so taps are ignored until it
 * is done.
 */
#include "battle/turns/input/CellGridSpellSelected.h"

#include "battle/turns/IDoreviPlayer.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;

namespace Dorevi {

CellGridSpellSelected::CellGridSpellSelected(Ref<ICombatStateMachine> machine, Ref<DynamicHeroSpell> spell,
                                             Ref<IDoreviPlayer> player)
    : CellGridState(std::move(machine)),
      m_SelectedSpell(spell->Spell),
      m_Level(spell->Stats->Level),
      m_PlayingHero(std::move(player)) {}

int CellGridSpellSelected::Magic() const {
    return m_PlayingHero->PlayerHero()->Hero()->Stats.Magic;
}

void CellGridSpellSelected::OnStateEnter() {
    CellGridState::OnStateEnter();
    if (!m_SelectedSpell->NeedTarget()) {
        // `m_SpellTargets` stays empty on this path, so no tap on a unit can start a second cast.
        m_Action = CastSpell();
        return;
    }
    m_SpellTargets = m_SelectedSpell->GetAvaliableTargets(m_CombatStateMachine, m_PlayingHero->PlayerNumber());
    m_SelectedSpell->MarkAvaliableTargets(m_CombatStateMachine, m_PlayingHero->PlayerNumber(), Magic(), m_Level);
}

void CellGridSpellSelected::OnStateExit() {
    // The exchange empties the field first, so a repeated exit finds nothing left to undo.
    if (const Ref<IUnit> target = std::exchange(m_Target, {})) {
        target->OnUnitUntargetted();
    }
    for (const SpellTarget& candidate : std::exchange(m_SpellTargets, {})) {
        candidate.Target->UnMark();
    }
    m_SelectedSpell->UnMarkAvaliableTargets(m_CombatStateMachine, m_PlayingHero->PlayerNumber());
    m_WasExited = true;
}

void CellGridSpellSelected::OnUnitClicked(Ref<IUnit> other) {
    // A unit can be listed and still not be targetable; a tap on it is ignored and the aiming goes
    // on.
    const auto isChoice = [&](const SpellTarget& each) { return each.Target == other && each.CanBeTragetted; };
    if (IsBusy() || std::ranges::none_of(m_SpellTargets, isChoice)) {
        return;
    }
    m_Target = other;
    m_SelectedSpell->SetTarget(other, Magic(), false, m_Level);
    m_Action = CastSpell();
}

void CellGridSpellSelected::OnCellClicked(Ref<Cell>) {
    if (!IsBusy()) {
        m_SelectedSpell->ClearTarget();
        Finished.Raise();
    }
}

void CellGridSpellSelected::OnHUDClicked() {
    if (!IsBusy()) {
        Finished.Raise();
    }
}

Task<> CellGridSpellSelected::CastSpell() {
    m_SelectedSpell->UnMarkAvaliableTargets(m_CombatStateMachine, m_PlayingHero->PlayerNumber());
    co_await m_SelectedSpell->CastAsync(m_CombatStateMachine, m_PlayingHero, m_PlayingHero->SpellOrigin(), nullptr,
                                        m_Level);
    // If the state was left during the cast, its listeners are not told to leave it again.
    if (!m_WasExited) {
        Finished.Raise();
    }
}

} // namespace Dorevi
